// Picking menu entries in the real launcher.exe with the mouse, as a user
// would, and seeing what was started. Stand-ins for the 24 programs sit at
// their paths on drives the script maps to folders of the test; each logs
// its own path to LAUNCH_LOG. Under Wine 8, "explorer.exe <folder>" starts a
// new explorer.exe process (a child of the launcher) whose shown window has
// the class "ExplorerWClass" and the folder's last name as its title.
#include <gtest/gtest.h>
#include <windows.h>
// After <windows.h>, which it needs.
#include <tlhelp32.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/launcher_process.h"

namespace {

enum class Opens { Program, Folder };

struct Entry {
    int group, item;
    Opens opens;
    const wchar_t* target;  // the program, or the folder explorer shows
};

const Entry Entries[] = {
    {0, 0, Opens::Program, LR"(H:\软件\QQProtect\Bin\QQProtect.exe)"},
    {0, 1, Opens::Program, LR"(H:\软件\yy-5\YY.exe)"},
    {1, 0, Opens::Program, LR"(H:\软件\QQPlayer\QQPlayer.exe)"},
    {1, 1, Opens::Program, LR"(H:\软件\QQMusic.exe)"},
    {1, 2, Opens::Program, LR"(H:\软件\BaiduPlayer\1.19.0.78\BaiduPlayer.exe)"},
    {1, 3, Opens::Program, LR"(H:\软件\YoukuClient\YoukuDesktop.exe)"},
    {1, 4, Opens::Program, LR"(H:\软件\QQDownload.exe)"},
    {1, 5, Opens::Program, LR"(H:\软件\Klive\kuaipan.exe)"},
    {2, 0, Opens::Program, LR"(H:\软件\军团战争\jtzz.exe)"},
    {2, 1, Opens::Program, LR"(H:\热血传奇\Chuanqidanji\CQDJB.exe)"},
    {3, 0, Opens::Program, LR"(H:\软件\Adobe Photoshop CS5 Extended 12.0.3.0\Adobe Photoshop CS5\Photoshop.exe)"},
    {3, 1, Opens::Program, LR"(H:\软件\易用API伴侣.exe)"},
    {3, 2, Opens::Program, LR"(J:\外挂\CE5.6.1\Cheat Engine.exe)"},
    {3, 3, Opens::Program, LR"(J:\外挂\SPY4\Spy4Win.exe)"},
    {3, 4, Opens::Program, LR"(J:\外挂\教鞭.EXE)"},
    {3, 5, Opens::Program, LR"(J:\外挂\宇宙骂人小工具V1.5.exe)"},
    {3, 6, Opens::Program, LR"(H:\软件\屏幕录像专家 共享版 V2012\屏录专家.exe)"},
    {3, 7, Opens::Program, LR"(H:\软件\青禾v5.11\e.exe)"},
    {3, 8, Opens::Program, LR"(J:\外挂\屏幕录像专家注册机.exe)"},
    {3, 9, Opens::Program, LR"(J:\外挂\桌面魔术师.exe)"},
    {4, 0, Opens::Program, LR"(H:\软件\WPS Office\8.1.0.3526\office6\et.exe)"},
    {4, 1, Opens::Program, LR"(H:\软件\WPS Office\8.1.0.3526\office6\wps.exe)"},
    {4, 2, Opens::Program, LR"(H:\软件\WPS Office\8.1.0.3526\office6\wpp.exe)"},
    {4, 3, Opens::Program, LR"(J:\外挂\墨川记事本.exe)"},
    {5, 0, Opens::Folder, LR"(J:\图片)"},
    {5, 1, Opens::Folder, LR"(J:\外挂数据)"},
    {5, 2, Opens::Folder, LR"(J:\图标文件)"},
    {5, 3, Opens::Folder, LR"(G:\学习)"},
    {5, 4, Opens::Folder, LR"(G:\视频教程)"},
    {5, 5, Opens::Folder, LR"(J:\音乐文件)"},
    {5, 6, Opens::Folder, LR"(I:\源码)"},
    {5, 7, Opens::Folder, LR"(I:\网站)"},
    {5, 8, Opens::Folder, LR"(I:\已完成)"},
    {5, 9, Opens::Folder, LR"(E:\下载)"},
    {5, 10, Opens::Folder, LR"(H:\软件\青禾v5.11\setup)"},
};

const Entry& EntryAt(int group, int item) {
    return *std::find_if(std::begin(Entries), std::end(Entries),
                         [&](const Entry& e) { return e.group == group && e.item == item; });
}

// The menu as the user sees it: at the window's client origin, 128 x 432,
// headers 20 high, items 30; the open group's headers and those above it
// stack at the top, the rest at the bottom.
constexpr int MenuWidth = 128, MenuHeight = 432, HeaderHeight = 20, ItemHeight = 30, GroupCount = 6;
constexpr int ItemCounts[GroupCount] = {2, 6, 2, 10, 4, 11};

int HeaderTop(int open_group, int group) {
    return group <= open_group ? group * HeaderHeight : MenuHeight - (GroupCount - group) * HeaderHeight;
}
int BandTop(int group) { return (group + 1) * HeaderHeight; }
int BandBottom(int group) { return MenuHeight - (GroupCount - 1 - group) * HeaderHeight; }
bool ShownWithoutScrolling(int group, int item) { return BandTop(group) + (item + 1) * ItemHeight <= BandBottom(group); }

std::wstring WindowsPath(std::wstring unix_path) {
    std::replace(unix_path.begin(), unix_path.end(), L'/', L'\\');
    return L"Z:" + unix_path;
}

std::wstring FolderOf(const std::wstring& path) { return path.substr(0, path.find_last_of(L'\\')); }
std::wstring NameOf(const std::wstring& path) { return path.substr(path.find_last_of(L'\\') + 1); }

void MakeFolders(const std::wstring& path) {
    for (size_t at = path.find(L'\\', 3); at != std::wstring::npos; at = path.find(L'\\', at + 1))
        CreateDirectoryW(path.substr(0, at).c_str(), nullptr);
    CreateDirectoryW(path.c_str(), nullptr);
}

bool PlantStub(const std::wstring& path) {
    MakeFolders(FolderOf(path));
    return CopyFileW(WindowsPath(STUB_EXE).c_str(), path.c_str(), FALSE) != 0;
}

// The paths Windows would try for an unquoted line, cut at each blank.
std::vector<std::wstring> BlankSplitDecoys(const std::wstring& path) {
    std::vector<std::wstring> decoys;
    for (size_t at = path.find(L' '); at != std::wstring::npos; at = path.find(L' ', at + 1))
        decoys.push_back(path.substr(0, at) + L".exe");
    return decoys;
}

template <typename Condition>
bool WaitFor(Condition condition) {
    // The deadline only stops a broken run from hanging.
    for (int waited = 0; waited < 20000; waited += 20) {
        if (condition()) return true;
        Sleep(20);
    }
    return false;
}

struct Child {
    DWORD id;
    std::wstring exe;
};

ULONGLONG CreationTime(HANDLE process) {
    FILETIME created, ended, kernel, user;
    if (!GetProcessTimes(process, &created, &ended, &kernel, &user)) return 0;
    return static_cast<ULONGLONG>(created.dwHighDateTime) << 32 | created.dwLowDateTime;
}

// Wine hands out process ids again soon, so a process that names the
// parent's id counts as its child only when it began after the parent.
std::vector<Child> ChildProcesses(const StartedProcess& parent) {
    std::vector<Child> children;
    if (parent.process == nullptr) return children;
    const ULONGLONG parent_began = CreationTime(parent.process);
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32W entry = {};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
        if (entry.th32ParentProcessID != parent.id) continue;
        HANDLE child = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, entry.th32ProcessID);
        if (child == nullptr) continue;  // already ended
        if (CreationTime(child) >= parent_began) children.push_back({entry.th32ProcessID, entry.szExeFile});
        CloseHandle(child);
    }
    CloseHandle(snapshot);
    return children;
}

std::wstring ImagePath(DWORD process_id) {
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process_id);
    wchar_t path[MAX_PATH] = {};
    DWORD size = MAX_PATH;
    if (process == nullptr || !QueryFullProcessImageNameW(process, 0, path, &size)) size = 0;
    if (process != nullptr) CloseHandle(process);
    return std::wstring(path, size);
}

void EndProcess(DWORD id, HWND window) {
    HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, id);
    if (process == nullptr) return;
    if (window != nullptr) PostMessageW(window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process, 10000) != WAIT_OBJECT_0) TerminateProcess(process, 1);
    WaitForSingleObject(process, 5000);
    CloseHandle(process);
}

HWND ShellWindowOf(DWORD process_id) {
    for (HWND w : TopLevelWindows(process_id, true)) {
        wchar_t cls[64] = {};
        GetClassNameW(w, cls, 64);
        if (std::wstring(cls) == L"ExplorerWClass") return w;
    }
    return nullptr;
}

std::wstring TitleOf(HWND window) {
    wchar_t title[MAX_PATH] = {};
    GetWindowTextW(window, title, MAX_PATH);
    return title;
}

std::wstring SystemExplorer() {
    wchar_t directory[MAX_PATH] = {};
    GetSystemDirectoryW(directory, MAX_PATH);
    return std::wstring(directory) + L"\\explorer.exe";
}

bool SamePath(const std::wstring& a, const std::wstring& b) {
    return CompareStringOrdinal(a.c_str(), -1, b.c_str(), -1, TRUE) == CSTR_EQUAL;
}

// Every event carries its place, so a button never goes down where an
// earlier move was still on its way.
void SendMouse(POINT at, DWORD flags, DWORD data = 0) {
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dx = MulDiv(at.x, 65536, GetSystemMetrics(SM_CXSCREEN)) + 1;
    input.mi.dy = MulDiv(at.y, 65536, GetSystemMetrics(SM_CYSCREEN)) + 1;
    input.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    input.mi.mouseData = data;
    SendInput(1, &input, sizeof input);
}

class LaunchTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(GetFileAttributesW(L"H:\\"), INVALID_FILE_ATTRIBUTES) << "run through with-target-drives.sh";
        for (const Entry& e : Entries) {
            if (e.opens == Opens::Folder) MakeFolders(e.target);
            else ASSERT_TRUE(PlantStub(e.target)) << "cannot place a stand-in";
        }
        log_ = FreshDirectory(L"launch-log") + L"\\launched.txt";
        SetEnvironmentVariableW(L"LAUNCH_LOG", log_.c_str());  // the launcher and what it starts inherit it
        launcher_ = StartLauncherIn(L"launch");
        ASSERT_NE(launcher_.window, nullptr) << "no window came up";
        GetWindowRect(launcher_.window, &place_);
        windows_ = TopLevelWindows(launcher_.process.id, true);
    }

    void TearDown() override {
        for (const Child& c : ChildProcesses(launcher_.process)) EndProcess(c.id, ShellWindowOf(c.id));
        Kill(launcher_.process);
    }

    POINT OnScreen(int x, int y) const {
        POINT p = {x, y};
        ClientToScreen(launcher_.window, &p);
        return p;
    }

    void Click(POINT at) {
        SendMouse(at, 0);
        SendMouse(at, MOUSEEVENTF_LEFTDOWN);
        SendMouse(at, MOUSEEVENTF_LEFTUP);
    }

    // Opens the group with a click on its header, scrolls as a user would
    // when the item is not shown whole, and clicks the item.
    void Pick(int group, int item) {
        Click(OnScreen(MenuWidth / 2, HeaderTop(open_group_, group) + HeaderHeight / 2));
        open_group_ = group;
        int top = BandTop(group) + item * ItemHeight;
        if (!ShownWithoutScrolling(group, item)) {
            // The wheel goes to the focus, which the click gave the menu.
            HWND menu = RealChildWindowFromPoint(launcher_.window, {MenuWidth / 2, MenuHeight / 2});
            ASSERT_TRUE(WaitFor([&] {
                GUITHREADINFO info = {};
                info.cbSize = sizeof info;
                return GetGUIThreadInfo(GetWindowThreadProcessId(launcher_.window, nullptr), &info) &&
                       info.hwndFocus == menu;
            })) << "the menu did not take the focus";
            for (int i = 0; i < ItemCounts[group]; ++i)
                SendMouse(OnScreen(MenuWidth / 2, top), MOUSEEVENTF_WHEEL, static_cast<DWORD>(-WHEEL_DELTA));
            // Scrolled to the end, the last item sits on the band's bottom.
            top = BandBottom(group) - (ItemCounts[group] - item) * ItemHeight;
        }
        Click(OnScreen(MenuWidth / 2, top + ItemHeight / 2));
    }

    std::vector<std::wstring> Logged() const {
        const std::vector<unsigned char> bytes = ReadWholeFile(log_);
        std::vector<std::wstring> lines;
        size_t start = 0;
        for (size_t i = 0; i < bytes.size(); ++i) {
            if (bytes[i] != '\n') continue;
            std::wstring line(i - start, L'\0');
            line.resize(MultiByteToWideChar(CP_UTF8, 0, reinterpret_cast<const char*>(bytes.data() + start),
                                            static_cast<int>(i - start), line.data(), static_cast<int>(line.size())));
            lines.push_back(line);
            start = i + 1;
        }
        return lines;
    }

    // Once the launcher answers, the pick's handler has returned and all it
    // started exists; once those programs end, all they logged is there.
    void WaitUntilSettled() {
        DWORD_PTR result = 0;
        ASSERT_NE(SendMessageTimeoutW(launcher_.window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 10000, &result), 0)
            << "the launcher does not answer";
        for (const Child& c : ChildProcesses(launcher_.process)) {
            if (ShellWindowOf(c.id) != nullptr) continue;
            HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, c.id);
            if (process == nullptr) continue;
            EXPECT_EQ(WaitForSingleObject(process, 15000), WAIT_OBJECT_0);
            CloseHandle(process);
        }
    }

    void WaitForLogged(size_t lines) {
        ASSERT_TRUE(WaitFor([&] { return Logged().size() >= lines; })) << "nothing started";
        WaitUntilSettled();
    }

    // The one explorer.exe the pick started, with its window; closes it.
    void ExpectShellShowing(const std::wstring& folder) {
        DWORD shell = 0;
        ASSERT_TRUE(WaitFor([&] {
            for (const Child& c : ChildProcesses(launcher_.process)) {
                if (ShellWindowOf(c.id) != nullptr) shell = c.id;
            }
            return shell != 0;
        })) << "no shell window came up";
        WaitUntilSettled();
        const auto children = ChildProcesses(launcher_.process);
        ASSERT_EQ(children.size(), 1u) << "started more than the shell";
        EXPECT_TRUE(SamePath(children[0].exe, L"explorer.exe")) << children[0].exe;
        EXPECT_TRUE(SamePath(ImagePath(shell), SystemExplorer())) << ImagePath(shell);
        HWND window = ShellWindowOf(shell);
        EXPECT_EQ(TitleOf(window), NameOf(folder));
        EndProcess(shell, window);
    }

    void ExpectWindowAsItWas() {
        EXPECT_TRUE(IsWindowVisible(launcher_.window));
        RECT now;
        GetWindowRect(launcher_.window, &now);
        EXPECT_TRUE(EqualRect(&now, &place_)) << now.left << "," << now.top << " " << now.right - now.left << "x"
                                              << now.bottom - now.top;
        EXPECT_EQ(TopLevelWindows(launcher_.process.id, true), windows_) << "another window of the launcher came up";
    }

    std::wstring log_;
    RunningLauncher launcher_;
    RECT place_ = {};
    std::vector<HWND> windows_;
    int open_group_ = 0;
};

class EachEntry : public LaunchTest, public ::testing::WithParamInterface<Entry> {};

void PrintTo(const Entry& e, std::ostream* out) { *out << "(" << e.group << ", " << e.item << ")"; }

std::string EntryName(const ::testing::TestParamInfo<Entry>& info) {
    return "Group" + std::to_string(info.param.group) + "Item" + std::to_string(info.param.item);
}

}  // namespace

TEST_P(EachEntry, PickStartsItsOwnTargetOnceAndLeavesTheWindow) {
    const Entry& e = GetParam();
    Pick(e.group, e.item);
    if (e.opens == Opens::Program) {
        WaitForLogged(1);
        EXPECT_EQ(Logged(), std::vector<std::wstring>{e.target});
    } else {
        ExpectShellShowing(e.target);
        EXPECT_TRUE(Logged().empty());
    }
    ExpectWindowAsItWas();
}

INSTANTIATE_TEST_SUITE_P(Launch, EachEntry, ::testing::ValuesIn(Entries), EntryName);

TEST_F(LaunchTest, PickingTheSameItemTwiceStartsItTwice) {
    Pick(1, 1);
    Pick(1, 1);
    WaitForLogged(2);
    EXPECT_EQ(Logged(), (std::vector<std::wstring>{EntryAt(1, 1).target, EntryAt(1, 1).target}));
    ExpectWindowAsItWas();
}

TEST_F(LaunchTest, AMissingProgramGivesNoMessageAndTheNextPickWorks) {
    ASSERT_TRUE(DeleteFileW(EntryAt(0, 1).target));
    Pick(0, 1);
    Pick(0, 0);  // handled after the first, so its line shows the first is done
    WaitForLogged(1);
    EXPECT_EQ(Logged(), std::vector<std::wstring>{EntryAt(0, 0).target});
    ExpectWindowAsItWas();
}

TEST_F(LaunchTest, AnExplorerInTheCurrentDirectoryIsNotStarted) {
    ASSERT_TRUE(PlantStub(launcher_.directory + L"\\explorer.exe"));
    Pick(5, 9);
    ExpectShellShowing(EntryAt(5, 9).target);
    EXPECT_TRUE(Logged().empty()) << "the planted explorer.exe ran";
    ExpectWindowAsItWas();
}

// The six program paths with blanks, with a decoy planted at each place a
// cut at a blank would name.
class BlankSplitDecoy : public LaunchTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    const Entry& Target() const { return EntryAt(GetParam().first, GetParam().second); }
    void PlantDecoys() {
        const auto decoys = BlankSplitDecoys(Target().target);
        ASSERT_FALSE(decoys.empty());
        for (const std::wstring& d : decoys) ASSERT_TRUE(PlantStub(d)) << "cannot plant a decoy";
    }
};

TEST_P(BlankSplitDecoy, ThePickStartsTheWholePathOnly) {
    PlantDecoys();
    Pick(Target().group, Target().item);
    WaitForLogged(1);
    EXPECT_EQ(Logged(), std::vector<std::wstring>{Target().target});
}

TEST_P(BlankSplitDecoy, WithTheProgramMissingNoDecoyRuns) {
    PlantDecoys();
    ASSERT_TRUE(DeleteFileW(Target().target));
    Pick(Target().group, Target().item);
    Pick(3, 1);  // a program without blanks, picked after it
    WaitForLogged(1);
    EXPECT_EQ(Logged(), std::vector<std::wstring>{EntryAt(3, 1).target});
    ExpectWindowAsItWas();
}

INSTANTIATE_TEST_SUITE_P(Launch, BlankSplitDecoy,
                         ::testing::Values(std::pair{3, 0}, std::pair{3, 2}, std::pair{3, 6}, std::pair{4, 0},
                                           std::pair{4, 1}, std::pair{4, 2}),
                         [](const auto& info) {
                             return "Group" + std::to_string(info.param.first) + "Item" +
                                    std::to_string(info.param.second);
                         });
