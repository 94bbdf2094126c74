// The one place where the program's GBK texts meet Windows' UTF-16.
// Code page 936 is named by number, so the result does not depend on the
// system's ANSI code page.
#pragma once

#include <string>

std::wstring WideFromGbk(const char* text);
std::string GbkFromWide(const wchar_t* text);
// True when every character of the text has a GBK form.
bool FitsGbk(const wchar_t* text);
