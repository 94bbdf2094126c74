// Makes one ".SHE" skin file from its readable source (resources/skins/src).
//   make_skin 07.txt 07.she
// A source is "key value" lines; a line starting with '#' is a comment.
// Colours are #RRGGBB.
// The file is filled to the source's `length` with a padding record.
#include "engine/skin_format.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// ReadSource demands each of these keys and rejects extra ones. A key added here must therefore
// appear in every source, and it reaches the output only if MakeSkin writes it.
const char* const Keys[] = {
    "length", "name",
    "caption_height", "caption_top", "caption_bottom", "caption_text",
    "inactive_top", "inactive_bottom", "inactive_text",
    "frame_width", "frame_active", "frame_inactive",
    "button_size",
    "close_normal", "close_hover", "close_pressed", "close_glyph",
    "minimise_normal", "minimise_hover", "minimise_pressed", "minimise_glyph",
    "background", "text", "aero_alpha",
};

// Returns false so that a caller can report and give up in one statement; main drops that value
// with a comma operator and returns its own exit code.
bool Fail(const std::string& why) {
    std::fprintf(stderr, "make_skin: %s\n", why.c_str());
    return false;
}

bool ReadSource(const char* path, std::map<std::string, std::string>& values) {
    std::ifstream in(path);
    if (!in) return Fail(std::string("cannot read ") + path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string key, value;
        fields >> key;
        // Skips the blanks after the key, then takes the rest of the line, so a skin's name may
        // contain spaces.
        std::getline(fields >> std::ws, value);
        if (value.empty()) return Fail("no value for " + key + " in " + path);
        // A key given twice keeps its later value.
        values[key] = value;
    }
    for (const char* key : Keys)
        if (!values.count(key)) return Fail(std::string("missing ") + key + " in " + path);
    // Every listed key is known to be present by now, so a larger map can only mean a key outside
    // the list.
    if (values.size() != std::size(Keys)) return Fail(std::string("unknown key in ") + path);
    return true;
}

void Put16(Bytes& out, std::uint32_t v) {
    out.push_back(v & 0xFF);
    out.push_back(v >> 8 & 0xFF);
}

void Put32(Bytes& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// "#FF8000" gives 0xFF8000, which Put32 stores as 00 80 FF 00; text without '#' is read as
// decimal.
std::uint32_t Number(const std::string& text) {
    return text[0] == '#' ? std::stoul(text.substr(1), nullptr, 16) : std::stoul(text);
}

// The header is 6 bytes, a 16-bit type and a 32-bit size, and the size counts the payload alone.
void PutRecord(Bytes& out, std::uint16_t type, const Bytes& payload) {
    Put16(out, type);
    Put32(out, std::uint32_t(payload.size()));
    out.insert(out.end(), payload.begin(), payload.end());
}

// A metric as u16, then colours as u32.
Bytes MetricAndColours(std::map<std::string, std::string>& values, const char* metric,
                       std::initializer_list<const char*> colours) {
    Bytes out;
    Put16(out, Number(values[metric]));
    for (const char* key : colours) Put32(out, Number(values[key]));
    return out;
}

bool MakeSkin(std::map<std::string, std::string>& v, Bytes& out) {
    const std::size_t length = Number(v["length"]);
    out = {'.', 'S', 'H', 'E'};
    Put16(out, she::FormatVersion);
    // Equals the number of PutRecord calls below, padding included; keep the two in step.
    Put16(out, 6);
    PutRecord(out, she::NameRecord, Bytes(v["name"].begin(), v["name"].end()));
    PutRecord(out, she::CaptionRecord,
              MetricAndColours(v, "caption_height",
                               {"caption_top", "caption_bottom", "caption_text", "inactive_top",
                                "inactive_bottom", "inactive_text"}));
    PutRecord(out, she::FrameRecord,
              MetricAndColours(v, "frame_width", {"frame_active", "frame_inactive"}));
    PutRecord(out, she::ButtonsRecord,
              MetricAndColours(v, "button_size",
                               {"close_normal", "close_hover", "close_pressed", "close_glyph",
                                "minimise_normal", "minimise_hover", "minimise_pressed",
                                "minimise_glyph"}));
    Bytes window;
    Put32(window, Number(v["background"]));
    Put32(window, Number(v["text"]));
    window.push_back(Number(v["aero_alpha"]) & 0xFF);
    PutRecord(out, she::WindowRecord, window);
    // The padding record needs room for its own header even when its payload is empty. With 200
    // bytes written, a 6-byte header and a length of 1024, the payload is 818 zero bytes.
    if (out.size() + she::RecordHeaderSize > length) return Fail("length too small");
    PutRecord(out, she::PaddingRecord, Bytes(length - out.size() - she::RecordHeaderSize, 0));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return Fail("usage: make_skin SOURCE OUTPUT"), 2;
    std::map<std::string, std::string> values;
    Bytes skin;
    // MakeSkin runs only on a complete map, and the output is opened only after both succeed, so a
    // bad source leaves an existing skin file untouched.
    if (!ReadSource(argv[1], values) || !MakeSkin(values, skin)) return 1;
    std::ofstream out(argv[2], std::ios::binary);
    out.write(reinterpret_cast<const char*>(skin.data()), std::streamsize(skin.size()));
    if (!out) return Fail(std::string("cannot write ") + argv[2]), 1;
    return 0;
}
