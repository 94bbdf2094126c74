/*
 * Checks the launch menu from both sides: which command line a pick starts, and which captions and
 * pictures the menu shows. Both are compared with the one table Expected, whose rows stand in menu
 * order. A pick goes straight to OnMenuItemClicked as a group and an item, and the fake runtime
 * logs the command line without starting anything. Adding or moving an entry means changing
 * Expected as well as the group sizes further down.
 */
#include <gtest/gtest.h>

#include "app/main_window.h"
#include "gbk.h"
#include "runtime/fake/fake_runtime.h"

namespace {

// `group` and `item` count from zero, the item within its group. The texts are UTF-8 and must go
// through Gbk before they are compared.
struct Entry {
    int group, item;
    const char* caption;
    int picture;
    const char* command_line;
};

// Written out by hand from the owner's list, in UTF-8.
const Entry Expected[] = {
    {0, 0, "腾讯QQ", 19, R"(H:\软件\QQProtect\Bin\QQProtect.exe)"},
    {0, 1, "多玩YY", 10, R"(H:\软件\yy-5\YY.exe)"},
    {1, 0, "QQ影音", 5, R"(H:\软件\QQPlayer\QQPlayer.exe)"},
    {1, 1, "QQ音乐", 4, R"(H:\软件\QQMusic.exe)"},
    {1, 2, "百度影音", 11, R"(H:\软件\BaiduPlayer\1.19.0.78\BaiduPlayer.exe)"},
    {1, 3, "优酷", 22, R"(H:\软件\YoukuClient\YoukuDesktop.exe)"},
    {1, 4, "QQ旋风", 3, R"(H:\软件\QQDownload.exe)"},
    {1, 5, "快盘", 16, R"(H:\软件\Klive\kuaipan.exe)"},
    {2, 0, "军团大战", 15, R"(H:\软件\军团战争\jtzz.exe)"},
    {2, 1, "单机版传奇", 12, R"(H:\热血传奇\Chuanqidanji\CQDJB.exe)"},
    {3, 0, "图片处理", 2, R"(H:\软件\Adobe Photoshop CS5 Extended 12.0.3.0\Adobe Photoshop CS5\Photoshop.exe)"},
    {3, 1, "API助手", 0, R"(H:\软件\易用API伴侣.exe)"},
    {3, 2, "CE内存搜索", 1, R"(J:\外挂\CE5.6.1\Cheat Engine.exe)"},
    {3, 3, "Spy4", 6, R"(J:\外挂\SPY4\Spy4Win.exe)"},
    {3, 4, "电子教鞭", 14, R"(J:\外挂\教鞭.EXE)"},
    {3, 5, "骂人工具", 17, R"(J:\外挂\宇宙骂人小工具V1.5.exe)"},
    {3, 6, "屏幕录像", 18, R"(H:\软件\屏幕录像专家 共享版 V2012\屏录专家.exe)"},
    {3, 7, "青禾", 21, R"(H:\软件\青禾v5.11\e.exe)"},
    {3, 8, "屏录注册机", 23, R"(J:\外挂\屏幕录像专家注册机.exe)"},
    {3, 9, "桌面魔术师", 24, R"(J:\外挂\桌面魔术师.exe)"},
    {4, 0, "WPS表格", 7, R"(H:\软件\WPS Office\8.1.0.3526\office6\et.exe)"},
    {4, 1, "WPS文档", 8, R"(H:\软件\WPS Office\8.1.0.3526\office6\wps.exe)"},
    {4, 2, "WPS演示", 9, R"(H:\软件\WPS Office\8.1.0.3526\office6\wpp.exe)"},
    {4, 3, "墨川计算本", 13, R"(J:\外挂\墨川记事本.exe)"},
    {5, 0, "图片文件", 20, R"(explorer.exe J:\图片)"},
    {5, 1, "外挂数据", 20, R"(explorer.exe J:\外挂数据)"},
    {5, 2, "图标文件", 20, R"(explorer.exe J:\图标文件)"},
    {5, 3, "学习源码", 20, R"(explorer.exe G:\学习)"},
    {5, 4, "视频教程", 20, R"(explorer.exe G:\视频教程)"},
    {5, 5, "音乐文件", 20, R"(explorer.exe J:\音乐文件)"},
    {5, 6, "发布软件源码", 20, R"(explorer.exe I:\源码)"},
    {5, 7, "发布软件素材", 20, R"(explorer.exe I:\网站)"},
    {5, 8, "已完成软件", 20, R"(explorer.exe I:\已完成)"},
    {5, 9, "下载文档", 20, R"(explorer.exe E:\下载)"},
    {5, 10, "生成安装文件", 20, R"(explorer.exe H:\软件\青禾v5.11\setup)"},
};

// Returns copies, so the result stays valid when the fake is reset for the next pick.
std::vector<RuntimeCall> Launches() {
    std::vector<RuntimeCall> launches;
    for (const RuntimeCall& call : Fake().calls) {
        if (call.operation == "RunCommandLine") launches.push_back(call);
    }
    return launches;
}

}  // namespace

TEST(LaunchMenu, EachPickRunsItsOwnCommandLineOnceWithoutWaiting) {
    for (const Entry& e : Expected) {
        SCOPED_TRACE(e.command_line);
        ResetFakeRuntime();
        OnMenuItemClicked(e.group, e.item);
        const auto launches = Launches();
        // An ASSERT, because the lines below read launches[0].
        ASSERT_EQ(launches.size(), 1u);
        EXPECT_EQ(launches[0].text, Gbk(e.command_line));
        // The 0 is the choice not to wait for the program to end.
        EXPECT_EQ(launches[0].numbers, (std::vector<std::intptr_t>{0, DefaultShowMode}));
        EXPECT_EQ(Fake().calls.size(), 1u) << "a pick reads or writes no property";
    }
}

TEST(LaunchMenu, PairsOutsideTheTableStartNothing) {
    // These pairs catch a lookup that adds the item to the group's start without checking the
    // group's size. The groups start at rows 0, 2, 8, 10, 20 and 24, so {0, 2} would land on row
    // 2, the first item of group 1, and {2, 2} on row 10, the first of group 3. {5, 11} would give
    // row 35, one past the end.
    const std::pair<int, int> outside[] = {{0, 2}, {6, 0}, {0, -1}, {-1, 0}, {5, 11}, {2, 2}};
    for (auto [group, item] : outside) {
        ResetFakeRuntime();
        OnMenuItemClicked(group, item);
        EXPECT_TRUE(Fake().calls.empty()) << group << "," << item;
    }
}

// Nothing remembers an earlier pick: the same item may be started again while its first program is
// still running.
TEST(LaunchMenu, PickingTwiceStartsTwice) {
    ResetFakeRuntime();
    OnMenuItemClicked(1, 1);
    OnMenuItemClicked(1, 1);
    ASSERT_EQ(Launches().size(), 2u);
    EXPECT_EQ(Launches()[1].text, Gbk(R"(H:\软件\QQMusic.exe)"));
}

// The menu keeps its items in one flat array, and the group sizes say where each group ends. A
// wrong size would shift the items of the groups after it, even with the captions in the right
// order.
TEST(LaunchMenu, TheMenuShowsTheTablesCaptionsAndPictures) {
    const RollupMenuSettings& menu = *卷帘式菜单1.menu;
    const char* group_captions[] = {"---聊天工具---", "---娱乐工具---", "---游戏工具---",
                                    "---专业工具---", "---记录工具---", "---数据存储---"};
    // The sizes add up to 35, the number of rows in Expected and the bound of the item loop below.
    const int group_items[] = {2, 6, 2, 10, 4, 11};
    ASSERT_EQ(menu.group_count, 6);
    for (int g = 0; g < 6; ++g) {
        EXPECT_EQ(menu.groups[g].caption, Gbk(group_captions[g]));
        EXPECT_EQ(menu.groups[g].item_count, group_items[g]);
        const std::vector<int> values(menu.groups[g].values, menu.groups[g].values + 8);
        // The first group differs from the others in its second value, 0 instead of -1.
        EXPECT_EQ(values, (g == 0 ? std::vector<int>{0, 0, -1, -1, -1, -1, 0, 0}
                                  : std::vector<int>{0, -1, -1, -1, -1, -1, 0, 0}));
    }
    for (int i = 0; i < 35; ++i) {
        const MenuItem& item = menu.items[i];
        EXPECT_EQ(item.caption, Gbk(Expected[i].caption));
        EXPECT_EQ(item.picture, Expected[i].picture);
        EXPECT_EQ(item.value, 0);
        // The second item, 多玩YY, is the one entry with a second text.
        EXPECT_STREQ(item.second_text, i == 1 ? "YY" : "");
    }
}
