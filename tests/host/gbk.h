// Expected texts are written here in UTF-8 and turned into GBK by iconv,
// independently of how the launcher's own sources are compiled.
#pragma once

#include <iconv.h>

#include <stdexcept>
#include <string>

inline std::string Gbk(const std::string& utf8) {
    iconv_t cd = iconv_open("GBK", "UTF-8");
    std::string out(utf8.size() * 2 + 1, '\0');
    char* in = const_cast<char*>(utf8.data());
    size_t in_left = utf8.size();
    char* to = out.data();
    size_t out_left = out.size();
    const size_t r = iconv(cd, &in, &in_left, &to, &out_left);
    iconv_close(cd);
    if (r == static_cast<size_t>(-1)) throw std::runtime_error("not GBK: " + utf8);
    out.resize(out.size() - out_left);
    return out;
}
