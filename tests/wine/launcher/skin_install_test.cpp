// The launcher writes its skin engine beside itself, hidden, only when no
// file of that name is there, and loads it from there alone.
#include <gtest/gtest.h>
#include <windows.h>

#include "support/launcher_process.h"

namespace {

std::wstring EngineIn(const std::wstring& directory) { return directory + L"\\SkinH_EL.dll"; }

std::vector<unsigned char> BuiltEngine() { return ReadWholeFile(WindowsPath(ENGINE_DLL)); }

struct FileState {
    DWORD attributes;
    FILETIME written;
    std::vector<unsigned char> bytes;
};

FileState StateOf(const std::wstring& path) {
    FileState s{GetFileAttributesW(path.c_str()), {}, ReadWholeFile(path)};
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) s.written = data.ftLastWriteTime;
    return s;
}

bool Same(const FileState& a, const FileState& b) {
    return a.attributes == b.attributes && CompareFileTime(&a.written, &b.written) == 0 && a.bytes == b.bytes;
}

// Started, window up, no other window (a message box would be one).
void ExpectJustItsWindow(const RunningLauncher& l) {
    ASSERT_NE(l.window, nullptr);
    Sleep(300);
    EXPECT_EQ(TopLevelWindows(l.process.id, true).size(), 1u);
}

}  // namespace

TEST(SkinInstall, WritesTheEngineBesideTheExecutableHidden) {
    RunningLauncher l = StartLauncherIn(L"install");
    ExpectJustItsWindow(l);
    const std::wstring engine = EngineIn(l.directory);
    const DWORD attributes = GetFileAttributesW(engine.c_str());
    ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(attributes & FILE_ATTRIBUTE_HIDDEN);
    EXPECT_EQ(ReadWholeFile(engine), BuiltEngine());
    EXPECT_EQ(FilesIn(l.directory), (std::vector<std::wstring>{L"SkinH_EL.dll", L"launcher.exe"}))
        << "no temporary file is left behind";
    Kill(l.process);
}

TEST(SkinInstall, ASecondStartWritesNothing) {
    RunningLauncher first = StartLauncherIn(L"second-start");
    ASSERT_NE(first.window, nullptr);
    EXPECT_EQ(CloseAndWait(first.process, first.window), 0);
    const FileState before = StateOf(EngineIn(first.directory));
    Sleep(1100);  // so a rewrite would show in the write time

    StartedProcess again = Start(first.exe);
    ASSERT_NE(WaitForWindow(again.id), nullptr);
    EXPECT_TRUE(Same(StateOf(EngineIn(first.directory)), before));
    Kill(again);
}

TEST(SkinInstall, AFileOfThatNameIsLeftExactlyAsItWas) {
    const std::wstring dir = FreshDirectory(L"present");
    std::wstring exe;
    ASSERT_TRUE(CopyInto(BuiltLauncher(), dir, &exe));
    const std::wstring engine = EngineIn(dir);
    CloseHandle(CreateFileW(engine.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(SetFileAttributesW(engine.c_str(), FILE_ATTRIBUTE_READONLY));
    const FileState before = StateOf(engine);

    RunningLauncher l{dir, exe, Start(exe), nullptr};
    l.window = WaitForWindow(l.process.id);
    ExpectJustItsWindow(l);  // the empty file does not load: unskinned, no message
    EXPECT_TRUE(Same(StateOf(engine), before));
    EXPECT_TRUE(before.attributes & FILE_ATTRIBUTE_READONLY);
    EXPECT_FALSE(before.attributes & FILE_ATTRIBUTE_HIDDEN) << "a visible file stays visible";
    EXPECT_TRUE(before.bytes.empty());
    Kill(l.process);
}

// The launcher's texts are GBK: a directory whose name has no GBK form is
// reached through its short name.
TEST(SkinInstall, WorksInADirectoryWhoseNameIsNotGbk) {
    const std::wstring dir = FreshDirectory(L"\uD55C\uAE00-\u00E9t\u00E9");  // Hangul, and e-acute
    std::wstring exe;
    ASSERT_TRUE(CopyInto(BuiltLauncher(), dir, &exe));
    RunningLauncher l{dir, exe, Start(exe), nullptr};
    l.window = WaitForWindow(l.process.id);
    ExpectJustItsWindow(l);
    EXPECT_EQ(ReadWholeFile(EngineIn(dir)), BuiltEngine());
    EXPECT_TRUE(GetFileAttributesW(EngineIn(dir).c_str()) & FILE_ATTRIBUTE_HIDDEN);
    Kill(l.process);
}

// Started by unwritable-run-directory.sh, which hands over a directory holding
// launcher.exe that nobody can write, and a writable one holding a decoy
// "SkinH_EL.dll" that leaves a mark when it is loaded.
TEST(SkinInstall, UnwritableDirectoryGivesTheWindowAndLoadsNoDecoy) {
    wchar_t run[MAX_PATH] = {}, decoy[MAX_PATH] = {};
    if (GetEnvironmentVariableW(L"UNWRITABLE_RUN_DIRECTORY", run, MAX_PATH) == 0 ||
        GetEnvironmentVariableW(L"DECOY_DIRECTORY", decoy, MAX_PATH) == 0) {
        GTEST_SKIP() << "runs only from unwritable-run-directory.sh";
    }
    const std::wstring exe = std::wstring(run) + L"\\launcher.exe";
    RunningLauncher l{run, exe, Start(exe, decoy), nullptr};
    l.window = WaitForWindow(l.process.id);
    ExpectJustItsWindow(l);
    EXPECT_EQ(GetFileAttributesW(EngineIn(run).c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetFileAttributesW((std::wstring(decoy) + L"\\decoy-loaded").c_str()), INVALID_FILE_ATTRIBUTES)
        << "the decoy in the current directory was loaded";
    Kill(l.process);
}
