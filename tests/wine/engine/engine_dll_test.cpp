// SkinH_EL.dll as the launcher uses it: loaded by name, entered through
// GetProcAddress, skinning real windows on the Wine desktop.
//
// Skin 7's metrics, from resources/skins/src/07.txt: frame 2, caption 26,
// buttons 20 (3 from the caption's edge), caption #2a4a7f to #13254a.
//
// Each test starts from a fresh engine when run by ctest (one process per
// test); run by hand, the refusal test must come first, as it does here.
#include <gtest/gtest.h>

#include <vector>

#include "runtime/runtime.h"
#include "tests/wine/engine/desktop.h"

extern const ResourceBlob TestSkins[2];  // skins 01.she and 07.she

namespace {

using AttachRes = int(__stdcall*)(const unsigned char*, int, const char*, int, int, int);
using SetAero = int(__stdcall*)(int);

struct Engine {
    // Must stay the first member: initialisers run in declaration order, and the two lookups below
    // use the handle.
    HMODULE module = LoadLibraryA("SkinH_EL.dll");
    AttachRes attach = reinterpret_cast<AttachRes>(
        reinterpret_cast<void*>(GetProcAddress(module, "SkinH_AttachRes")));
    SetAero set_aero = reinterpret_cast<SetAero>(
        reinterpret_cast<void*>(GetProcAddress(module, "SkinH_SetAero")));
};

// The engine is loaded on first use and shared by the tests of one process, so an attached skin
// carries over to the next test.
const Engine& TheEngine() {
    static Engine engine;  // never unloaded, as in the launcher
    return engine;
}

int Attach(const ResourceBlob& skin) {
    // The engine gets a copy that dies right after the call, as ApplySkin does it.
    std::vector<unsigned char> copy(skin.bytes, skin.bytes + skin.length);
    return TheEngine().attach(copy.data(), int(copy.size()), "", 0, 0, 0);
}

const ResourceBlob& SkinOne() { return TestSkins[0]; }
const ResourceBlob& SkinSeven() { return TestSkins[1]; }

// Together they place the caption in rows 2 to 27 of the window, counted from its outer top edge.
constexpr int Frame = 2, Caption = 26;
constexpr unsigned CaptionTop = 0x2a4a7f, CaptionBottom = 0x13254a;
constexpr unsigned InactiveTop = 0x6b7a93, InactiveBottom = 0x56637a;
constexpr unsigned FrameActive = 0x0f1d3a, Background = 0xf3f5f9;
constexpr unsigned CloseHover = 0xd0413c, ClosePressed = 0x9c2a26;

// Turns a place counted from the window's outer corner, as FramePixel counts, into the screen
// position the mouse helpers need.
POINT ScreenPoint(HWND hwnd, int x, int y) {
    RECT r;
    GetWindowRect(hwnd, &r);
    return {r.left + x, r.top + y};
}

class SkinEngine : public ::testing::Test {
protected:
    // A failed assertion here skips the test's body, so no test calls through a null pointer.
    void SetUp() override {
        ASSERT_NE(TheEngine().module, nullptr) << GetLastError();
        ASSERT_NE(TheEngine().attach, nullptr);
        ASSERT_NE(TheEngine().set_aero, nullptr);
    }
    void TearDown() override {
        // The close button's test has already destroyed its window by now, hence the IsWindow
        // check.
        for (HWND hwnd : windows_)
            if (IsWindow(hwnd)) DestroyWindow(hwnd);
    }
    HWND Window(int left, int top) {
        HWND hwnd = MakeTestWindow(left, top, 128, 432);
        windows_.push_back(hwnd);
        return hwnd;
    }

private:
    std::vector<HWND> windows_;
};

// Copies the first length bytes and changes one of them. length must not exceed the skin's own. An
// at beyond the copy changes nothing, which the cut case uses: at 12564, length 100.
std::vector<unsigned char> Altered(const ResourceBlob& skin, std::size_t at, unsigned char value,
                                   std::size_t length) {
    std::vector<unsigned char> bytes(skin.bytes, skin.bytes + length);
    if (at < length) bytes[at] = value;
    return bytes;
}

TEST_F(SkinEngine, RefusesABadSkinWithItsCodeAndSkinsNothing) {
    // One window opened before the refusals and one after them show that neither open nor new
    // windows are touched.
    HWND before = Window(100, 100);
    const SIZE window = WindowSize(before);
    const LONG style = GetWindowLongW(before, GWL_STYLE);

    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
        int length;
        int expected;
    };
    const Case cases[] = {
        {"null pointer, length 0", {}, 0, -1},
        {"wrong magic", Altered(SkinSeven(), 1, 'X', 12564), 12564, -4},
        {"version 9", Altered(SkinSeven(), 4, 9, 12564), 12564, -5},
        {"cut to 100 bytes", Altered(SkinSeven(), 12564, 0, 100), 100, -8},
    };
    for (const Case& c : cases) {
        // data() of an empty vector need not be null, so the null case is passed explicitly.
        const unsigned char* bytes = c.bytes.empty() ? nullptr : c.bytes.data();
        EXPECT_EQ(TheEngine().attach(bytes, c.length, "", 0, 0, 0), c.expected) << c.what;
    }
    PumpAWhile();
    EXPECT_EQ(GetWindowLongW(before, GWL_STYLE), style);
    EXPECT_EQ(WindowSize(before).cx, window.cx);
    EXPECT_EQ(WindowSize(before).cy, window.cy);
    HWND after = Window(300, 100);
    EXPECT_EQ(GetWindowLongW(after, GWL_STYLE) & WS_CAPTION, WS_CAPTION);
    EXPECT_EQ(WindowSize(after).cx, window.cx);
}

TEST_F(SkinEngine, SkinSevenDrawsItsFrameAndKeepsTheClientSize) {
    // One window is open when the skin is attached and the other is made afterwards; both have to
    // be skinned.
    HWND existing = Window(100, 100);
    ASSERT_EQ(Attach(SkinSeven()), 0);
    HWND later = Window(300, 100);
    PumpAWhile();

    // The expected colours depend on this: the later window is drawn as active, the earlier one as
    // inactive.
    ASSERT_EQ(GetForegroundWindow(), later);

    struct Expected {
        HWND hwnd;
        unsigned top, bottom;
    };
    for (const Expected& e : {Expected{existing, InactiveTop, InactiveBottom},
                              Expected{later, CaptionTop, CaptionBottom}}) {
        EXPECT_EQ(ClientSize(e.hwnd).cx, 128);
        EXPECT_EQ(ClientSize(e.hwnd).cy, 432);
        EXPECT_EQ(WindowSize(e.hwnd).cx, 128 + 2 * Frame);
        // With skin 7 a window is 128 + 4 = 132 wide and 432 + 26 + 4 = 462 high.
        EXPECT_EQ(WindowSize(e.hwnd).cy, 432 + Caption + 2 * Frame);
        const int middle = WindowSize(e.hwnd).cx / 2;
        // The gradient is checked at its two ends, rows 2 and 27; row 228 lies in the client area.
        EXPECT_EQ(FramePixel(e.hwnd, middle, Frame), e.top);
        EXPECT_EQ(FramePixel(e.hwnd, middle, Frame + Caption - 1), e.bottom);
        EXPECT_EQ(FramePixel(e.hwnd, middle, Frame + Caption + 200), Background);
    }
    EXPECT_EQ(FramePixel(later, 0, 200), FrameActive);
}

TEST_F(SkinEngine, CloseButtonLightsUpDarkensAndClosesTheWindow) {
    HWND hwnd = Window(100, 100);
    ASSERT_EQ(Attach(SkinSeven()), 0);
    PumpAWhile();
    const int width = WindowSize(hwnd).cx;
    // The centre is 2 of frame, 3 of margin and half of 20 from the edges, so 15. In a window 132
    // wide, x = 117.
    const POINT close = ScreenPoint(hwnd, width - 15, 15);  // the close button's centre
    // The button's left edge is at 132 - 25 = 107, and x = 110 is three pixels inside it.
    const int face_x = width - 25 + 3, face_y = 15;           // beside its glyph

    MouseMoveTo(close.x, close.y);
    PumpAWhile();
    EXPECT_EQ(FramePixel(hwnd, face_x, face_y), CloseHover);
    MouseDown();
    PumpAWhile();
    EXPECT_EQ(FramePixel(hwnd, face_x, face_y), ClosePressed);
    MouseUp();
    // The release only queues input, so closing needs further pumping before the window is gone.
    EXPECT_TRUE(PumpUntil([](HWND h) { return !IsWindow(h); }, hwnd));
}

TEST_F(SkinEngine, MinimiseButtonMinimisesTheWindow) {
    HWND hwnd = Window(100, 100);
    ASSERT_EQ(Attach(SkinSeven()), 0);
    PumpAWhile();
    // At x = 132 - 37 = 95, 22 pixels left of the close button's centre and so outside its
    // 20-pixel face.
    const POINT minimise = ScreenPoint(hwnd, WindowSize(hwnd).cx - 37, 15);
    MouseMoveTo(minimise.x, minimise.y);
    MouseDown();
    MouseUp();
    EXPECT_TRUE(PumpUntil([](HWND h) { return IsIconic(h) != FALSE; }, hwnd));
    // A minimised window still exists, which tells this button from the close button.
    EXPECT_TRUE(IsWindow(hwnd));
}

TEST_F(SkinEngine, DraggingTheCaptionMovesTheWindow) {
    HWND hwnd = Window(100, 100);
    ASSERT_EQ(Attach(SkinSeven()), 0);
    PumpAWhile();
    // Row 8 is inside the caption, and column 60 is far left of the buttons.
    const POINT grip = ScreenPoint(hwnd, 60, 8);
    MouseMoveTo(grip.x, grip.y);
    MouseDown();
    MouseMoveTo(grip.x + 20, grip.y + 10);
    MouseMoveTo(grip.x + 40, grip.y + 30);
    MouseUp();
    EXPECT_TRUE(PumpUntil([](HWND h) {
        RECT r;
        GetWindowRect(h, &r);
        // The window starts at (100, 100) and follows the last move's offset of (40, 30). The
        // numbers are written out because only a lambda without captures converts to PumpUntil's
        // function pointer.
        return r.left == 140 && r.top == 130;
    }, hwnd));
    EXPECT_EQ(ClientSize(hwnd).cy, 432);
}

TEST_F(SkinEngine, AeroMakesSkinnedWindowsLayeredWithTheSkinsAlphaAndOffUndoesIt) {
    HWND existing = Window(100, 100);
    ASSERT_EQ(Attach(SkinSeven()), 0);
    TheEngine().set_aero(1);
    HWND later = Window(300, 100);
    // The earlier window shows that switching on reaches open windows, the later one that it holds
    // for new ones.
    for (HWND hwnd : {existing, later}) {
        EXPECT_TRUE(GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_LAYERED);
        BYTE alpha = 0;
        DWORD flags = 0;
        ASSERT_TRUE(GetLayeredWindowAttributes(hwnd, nullptr, &alpha, &flags));
        EXPECT_EQ(alpha, 235);
        EXPECT_TRUE(flags & LWA_ALPHA);
    }
    // Nothing is pumped before the check, so the layered style has to be gone when the call
    // returns.
    TheEngine().set_aero(0);
    for (HWND hwnd : {existing, later})
        EXPECT_FALSE(GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_LAYERED);
}

TEST_F(SkinEngine, ASecondSkinReplacesTheFirstAndTheClientKeepsItsSize) {
    HWND hwnd = Window(100, 100);
    ASSERT_EQ(Attach(SkinSeven()), 0);
    ASSERT_EQ(Attach(SkinOne()), 0);  // frame 3, caption 24, caption #656b73
    PumpAWhile();
    EXPECT_EQ(ClientSize(hwnd).cx, 128);
    EXPECT_EQ(ClientSize(hwnd).cy, 432);
    // Both skins give a height of 462, as 24 + 6 equals 26 + 4, so it is the caption colour below
    // that shows which skin is on.
    EXPECT_EQ(WindowSize(hwnd).cy, 432 + 24 + 2 * 3);
    // Row 3 is the first caption row under this skin's 3-pixel frame.
    EXPECT_EQ(FramePixel(hwnd, WindowSize(hwnd).cx / 2, 3), 0x656b73u);
}

}  // namespace
