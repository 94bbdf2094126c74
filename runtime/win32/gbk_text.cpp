/*
 * Converts between GBK and UTF-16 by asking Windows for the length, then filling a buffer of that
 * size; null, empty or failed input gives an empty string.
 */
#include "runtime/win32/gbk_text.h"

#include <windows.h>

namespace {
constexpr UINT GbkCodePage = 936;
}

std::wstring WideFromGbk(const char* text) {
    if (text == nullptr || *text == '\0') return {};
    const int n = MultiByteToWideChar(GbkCodePage, 0, text, -1, nullptr, 0);
    // The count includes the terminating NUL, so "ab" gives 3 and the later resize leaves 2.
    if (n <= 1) return {};
    std::wstring wide(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(GbkCodePage, 0, text, -1, wide.data(), n);
    wide.resize(static_cast<size_t>(n - 1));
    return wide;
}

std::string GbkFromWide(const wchar_t* text) {
    if (text == nullptr || *text == L'\0') return {};
    const int n = WideCharToMultiByte(GbkCodePage, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 1) return {};
    std::string gbk(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(GbkCodePage, 0, text, -1, gbk.data(), n, nullptr, nullptr);
    gbk.resize(static_cast<size_t>(n - 1));
    return gbk;
}

bool FitsGbk(const wchar_t* text) {
    BOOL lossy = FALSE;
    // With no output buffer nothing is written; Windows just reports whether a default character
    // had to stand in.
    WideCharToMultiByte(GbkCodePage, 0, text, -1, nullptr, 0, nullptr, &lossy);
    return !lossy;
}
