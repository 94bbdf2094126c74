// What each menu entry shows and what picking it runs.
#pragma once

#include "runtime/runtime.h"

// Ties what a menu entry looks like to the command line that picking it runs. The form copies the
// menu_item of each row, in table order, into the menu's flat item list. OnMenuItemClicked instead
// searches the rows for the clicked group and item numbers and runs the command line of the match.
// A row's position therefore decides what is shown and its numbers decide what is run, so the two
// must agree.
struct LaunchEntry {
    // Counts from 0 and matches the position in the form's MenuGroups, so rows of one group stand
    // together.
    std::int32_t group;
    // Restarts at 0 in each group: {1, 2} is the third entry of the second group and sits at index
    // 2 + 2 = 4 of the table.
    std::int32_t item;
    MenuItem menu_item;  // caption, picture, value, second text
    GbkText command_line;
};

// Sizes both this table and the form's copy. Too many rows fail to compile, but missing ones would
// be filled with zeros and so carry group 0, item 0, the same pair as the first entry. A new row
// needs this number and its group's item_count in the form raised together.
constexpr int LaunchEntryCount = 35;

// The 35 entries in menu order: group by group, item by item. The menu's
// items are taken from this table too, so each caption is written once.
inline constexpr LaunchEntry LaunchTable[LaunchEntryCount] = {
    // group, item, {caption, picture, value, second text}, command line
    {0, 0, {"腾讯QQ", 19, 0, ""}, R"(H:\软件\QQProtect\Bin\QQProtect.exe)"},
    {0, 1, {"多玩YY", 10, 0, "YY"}, R"(H:\软件\yy-5\YY.exe)"},

    {1, 0, {"QQ影音", 5, 0, ""}, R"(H:\软件\QQPlayer\QQPlayer.exe)"},
    {1, 1, {"QQ音乐", 4, 0, ""}, R"(H:\软件\QQMusic.exe)"},
    {1, 2, {"百度影音", 11, 0, ""}, R"(H:\软件\BaiduPlayer\1.19.0.78\BaiduPlayer.exe)"},
    {1, 3, {"优酷", 22, 0, ""}, R"(H:\软件\YoukuClient\YoukuDesktop.exe)"},
    {1, 4, {"QQ旋风", 3, 0, ""}, R"(H:\软件\QQDownload.exe)"},
    {1, 5, {"快盘", 16, 0, ""}, R"(H:\软件\Klive\kuaipan.exe)"},

    {2, 0, {"军团大战", 15, 0, ""}, R"(H:\软件\军团战争\jtzz.exe)"},
    {2, 1, {"单机版传奇", 12, 0, ""}, R"(H:\热血传奇\Chuanqidanji\CQDJB.exe)"},

    {3, 0, {"图片处理", 2, 0, ""}, R"(H:\软件\Adobe Photoshop CS5 Extended 12.0.3.0\Adobe Photoshop CS5\Photoshop.exe)"},
    {3, 1, {"API助手", 0, 0, ""}, R"(H:\软件\易用API伴侣.exe)"},
    {3, 2, {"CE内存搜索", 1, 0, ""}, R"(J:\外挂\CE5.6.1\Cheat Engine.exe)"},
    {3, 3, {"Spy4", 6, 0, ""}, R"(J:\外挂\SPY4\Spy4Win.exe)"},
    {3, 4, {"电子教鞭", 14, 0, ""}, R"(J:\外挂\教鞭.EXE)"},
    {3, 5, {"骂人工具", 17, 0, ""}, R"(J:\外挂\宇宙骂人小工具V1.5.exe)"},
    {3, 6, {"屏幕录像", 18, 0, ""}, R"(H:\软件\屏幕录像专家 共享版 V2012\屏录专家.exe)"},
    {3, 7, {"青禾", 21, 0, ""}, R"(H:\软件\青禾v5.11\e.exe)"},
    {3, 8, {"屏录注册机", 23, 0, ""}, R"(J:\外挂\屏幕录像专家注册机.exe)"},
    {3, 9, {"桌面魔术师", 24, 0, ""}, R"(J:\外挂\桌面魔术师.exe)"},

    {4, 0, {"WPS表格", 7, 0, ""}, R"(H:\软件\WPS Office\8.1.0.3526\office6\et.exe)"},
    {4, 1, {"WPS文档", 8, 0, ""}, R"(H:\软件\WPS Office\8.1.0.3526\office6\wps.exe)"},
    {4, 2, {"WPS演示", 9, 0, ""}, R"(H:\软件\WPS Office\8.1.0.3526\office6\wpp.exe)"},
    {4, 3, {"墨川计算本", 13, 0, ""}, R"(J:\外挂\墨川记事本.exe)"},

    {5, 0, {"图片文件", 20, 0, ""}, R"(explorer.exe J:\图片)"},
    {5, 1, {"外挂数据", 20, 0, ""}, R"(explorer.exe J:\外挂数据)"},
    {5, 2, {"图标文件", 20, 0, ""}, R"(explorer.exe J:\图标文件)"},
    {5, 3, {"学习源码", 20, 0, ""}, R"(explorer.exe G:\学习)"},
    {5, 4, {"视频教程", 20, 0, ""}, R"(explorer.exe G:\视频教程)"},
    {5, 5, {"音乐文件", 20, 0, ""}, R"(explorer.exe J:\音乐文件)"},
    {5, 6, {"发布软件源码", 20, 0, ""}, R"(explorer.exe I:\源码)"},
    {5, 7, {"发布软件素材", 20, 0, ""}, R"(explorer.exe I:\网站)"},
    {5, 8, {"已完成软件", 20, 0, ""}, R"(explorer.exe I:\已完成)"},
    {5, 9, {"下载文档", 20, 0, ""}, R"(explorer.exe E:\下载)"},
    {5, 10, {"生成安装文件", 20, 0, ""}, R"(explorer.exe H:\软件\青禾v5.11\setup)"},
};
