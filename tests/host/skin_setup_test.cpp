/*
 * Tests how the skin engine's library is installed, how a skin is handed to it and how Aero is
 * switched on. The fake runtime stands in for the file system and for the library: file steps are
 * read from its call log, while RecordingEngine hooks the imported entries and keeps what entry 0
 * was given. That hook overwrites the bytes it receives, which shows whether ApplySkin passed a
 * copy or its own table. Each test resets the fake before setting its switches, and installs the
 * hook after that.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "allocations.h"
#include "resources/resource_blobs.h"
#include "runtime/fake/fake_runtime.h"
#include "skin/skin.h"

namespace {

// The run directory given by the fake, joined to the library's name.
const std::string EnginePath = "C:\\launcher\\SkinH_EL.dll";

// Lists the file steps in call order, each with its path. Engine calls are dropped, and
// GetRunDirectory stands alone because it takes no path.
std::vector<std::string> FileOperations() {
    std::vector<std::string> ops;
    for (const RuntimeCall& c : Fake().calls) {
        if (c.operation == "CallImportedEntry") continue;
        ops.push_back(c.operation == "GetRunDirectory" ? c.operation : c.operation + " " + c.text);
    }
    return ops;
}

// What the fake engine saw of one SkinH_AttachRes call.
struct Attach {
    std::vector<std::intptr_t> arguments;
    std::vector<unsigned char> bytes;
    std::string text;
};

// The list outlives a single test, so RecordingEngine clears it before installing the hook.
std::vector<Attach>& Attaches() {
    static std::vector<Attach> attaches;
    return attaches;
}

void RecordingEngine() {
    Attaches().clear();
    Fake().imported_entry = [](int entry, const std::vector<std::intptr_t>& a) -> std::intptr_t {
        // Entry 1, the Aero switch, is answered with 0 and not recorded.
        if (entry != 0) return 0;
        Attach seen{a, {}, {}};
        const auto* bytes = reinterpret_cast<unsigned char*>(a[0]);
        if (bytes != nullptr) {
            // The bytes must be saved before the next line overwrites them. They are copied
            // because the caller frees its block, which would leave a stored pointer dangling.
            seen.bytes.assign(bytes, bytes + a[1]);
            std::memset(reinterpret_cast<void*>(a[0]), 0xcc, static_cast<size_t>(a[1]));  // scribble on it
        }
        if (a[2] != 0) seen.text = reinterpret_cast<const char*>(a[2]);
        Attaches().push_back(seen);
        return -5;  // refused: nothing may come of it
    };
}

}  // namespace

// A library already present is left alone, with no write and no change of attributes. A failed
// write follows the same road as a successful one: the attributes are still changed afterwards.
// The directory is asked for again before each step, hence its three places in the list.
TEST(InstallSkinEngine, FileOperationsByWhatIsThere) {
    struct Row {
        const char* name;
        bool exists, write_succeeds;
        std::vector<std::string> ops;
    };
    const std::vector<std::string> write_road = {
        "GetRunDirectory", "FileExists " + EnginePath, "GetRunDirectory", "WriteBytesToFile " + EnginePath,
        "GetRunDirectory", "ChangeFileAttributes " + EnginePath};
    const Row rows[] = {
        {"absent", false, true, write_road},
        {"present", true, true, {"GetRunDirectory", "FileExists " + EnginePath}},
        {"write fails", false, false, write_road},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ResetFakeRuntime();
        Fake().file_exists = r.exists;
        Fake().write_succeeds = r.write_succeeds;
        InstallSkinEngine();
        EXPECT_EQ(FileOperations(), r.ops);
    }
}

TEST(InstallSkinEngine, WritesTheEngineWholeAndHidesIt) {
    ResetFakeRuntime();
    InstallSkinEngine();
    ASSERT_EQ(Fake().files_written.size(), 1u);
    EXPECT_EQ(Fake().files_written[0],
              std::vector<unsigned char>(SkinEngineFile.bytes, SkinEngineFile.bytes + SkinEngineFile.length));
    // The attribute change is the last call, and 2 is the Windows attribute for a hidden file.
    EXPECT_EQ(Fake().calls.back().numbers, std::vector<std::intptr_t>{2});
}

// Skins are numbered from 1, so number 7 is SkinTable[6]. The rows take the first skin, the last
// one, 33, and one between them.
TEST(ApplySkin, HandsTheEngineACopyOfTheChosenSkin) {
    struct Row {
        int number;
        std::size_t length;
    };
    const Row rows[] = {{7, 12564}, {1, 15574}, {33, 20275}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.number);
        ResetFakeRuntime();
        Fake().file_exists = true;
        RecordingEngine();
        // Taken before the call, so it still holds the right bytes if the table itself gets
        // overwritten.
        const std::vector<unsigned char> held(SkinTable[r.number - 1].bytes,
                                              SkinTable[r.number - 1].bytes + SkinTable[r.number - 1].length);
        // Taken right before the call, so that an earlier free of a block at the same address does
        // not count.
        const long mark = FreesSoFar();
        ApplySkin(r.number);

        EXPECT_EQ(Fake().Operations().front(), "GetRunDirectory") << "installs first";
        ASSERT_EQ(Attaches().size(), 1u);
        const Attach& a = Attaches()[0];
        EXPECT_NE(a.arguments[0], reinterpret_cast<std::intptr_t>(SkinTable[r.number - 1].bytes));
        EXPECT_TRUE(FreedSince(mark, reinterpret_cast<const void*>(a.arguments[0]))) << "the copy is freed";
        // The expected length is written out in the rows, so a table entry holding the wrong skin
        // fails even though `held` is read from that same table.
        EXPECT_EQ(a.arguments[1], static_cast<std::intptr_t>(r.length));
        EXPECT_EQ(a.bytes, held);
        EXPECT_NE(a.arguments[2], 0) << "the empty text is a pointer to a zero byte";
        EXPECT_EQ(a.text, "");
        EXPECT_EQ(std::vector<std::intptr_t>(a.arguments.begin() + 3, a.arguments.end()),
                  (std::vector<std::intptr_t>{0, 0, 0}));
        EXPECT_EQ(std::vector<unsigned char>(SkinTable[r.number - 1].bytes,
                                             SkinTable[r.number - 1].bytes + SkinTable[r.number - 1].length),
                  held)
            << "the engine scribbled on a copy, not on the held skin";
    }
}

// The numbers 0 and 34 lie just outside the range 1 to 33. The engine is still called once, with a
// null pointer and a length of 0, so ApplySkin does not return early.
TEST(ApplySkin, ANumberOutsideTheTableHandsOverNothing) {
    for (int number : {0, 34, -1, 1000}) {
        SCOPED_TRACE(number);
        ResetFakeRuntime();
        Fake().file_exists = true;
        RecordingEngine();
        ApplySkin(number);
        ASSERT_EQ(Attaches().size(), 1u);
        EXPECT_EQ(Attaches()[0].arguments[0], 0);
        EXPECT_EQ(Attaches()[0].arguments[1], 0);
        EXPECT_EQ(Attaches()[0].text, "");
    }
}

// The hook fills the first call's bytes with 0xcc after recording them. The second call can match
// the first only if it starts again from untouched bytes.
TEST(ApplySkin, ASecondCallHandsOverTheSameBytes) {
    ResetFakeRuntime();
    Fake().file_exists = true;
    RecordingEngine();
    ApplySkin(7);
    ApplySkin(7);
    ASSERT_EQ(Attaches().size(), 2u);
    EXPECT_EQ(Attaches()[0].bytes, Attaches()[1].bytes);
}

TEST(EnableSkinAero, InstallsThenSwitchesAeroOn) {
    for (bool exists : {true, false}) {
        ResetFakeRuntime();
        Fake().file_exists = exists;
        // With the file absent and the write failing, the library cannot be installed, yet the
        // Aero call must still be made.
        Fake().write_succeeds = false;
        EnableSkinAero();
        const RuntimeCall& last = Fake().calls.back();
        EXPECT_EQ(last.operation, "CallImportedEntry");
        // The first number is the entry, the second its argument: entry 1 called with 1.
        EXPECT_EQ(last.numbers, (std::vector<std::intptr_t>{1, 1}));
        EXPECT_EQ(Fake().calls.front().operation, "GetRunDirectory");
    }
}

// The position in this table is the number the other tests use for an entry, so swapping the two
// rows would send skins to the Aero switch. The argument counts match what those tests see: six
// values for an attach and one for Aero.
TEST(ImportedEntries, TheEngineEntriesByNumber) {
    ASSERT_EQ(ImportedEntryCount, 2);
    EXPECT_STREQ(ImportedEntryTable[0].library, "SkinH_EL.dll");
    EXPECT_STREQ(ImportedEntryTable[0].entry, "SkinH_AttachRes");
    EXPECT_EQ(ImportedEntryTable[0].argument_count, 6);
    EXPECT_STREQ(ImportedEntryTable[1].library, "SkinH_EL.dll");
    EXPECT_STREQ(ImportedEntryTable[1].entry, "SkinH_SetAero");
    EXPECT_EQ(ImportedEntryTable[1].argument_count, 1);
}
