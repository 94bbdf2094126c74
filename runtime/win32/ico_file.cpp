/*
 * Picks one picture out of an ICO file held in memory and makes an icon of it. IconFromIcoFile
 * checks the header, then walks the directory: ReadEntry decodes and bounds-checks an entry, and
 * Better decides whether it replaces the best so far. Only the winner's bytes go to the system,
 * which scales them to the size asked for.
 */
#include "runtime/win32/ico_file.h"

#include <cstring>

namespace {

struct IcoEntry {
    int width, height, bits;
    std::uint32_t size, offset;
};

std::uint16_t Word(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
std::uint32_t Dword(const unsigned char* p) { return Word(p) | static_cast<std::uint32_t>(Word(p + 2)) << 16; }

// An ICO file: a 6-byte header, 16-byte directory entries, then images.
bool ReadEntry(const ResourceBlob& file, int index, IcoEntry& entry) {
    const std::uint32_t at = 6 + 16u * static_cast<std::uint32_t>(index);
    if (at + 16 > file.length) return false;
    const unsigned char* p = file.bytes + at;
    // A byte cannot hold 256, so the directory writes it as 0.
    entry.width = p[0] == 0 ? 256 : p[0];
    entry.height = p[1] == 0 ? 256 : p[1];
    entry.bits = Word(p + 6);
    entry.size = Dword(p + 8);
    entry.offset = Dword(p + 12);
    // The offset is tested first, so the subtraction cannot wrap.
    return entry.offset <= file.length && entry.size <= file.length - entry.offset && entry.size >= 40;
}

// Better: not smaller than wanted and as close as can be; failing that,
// the largest; between equal sizes, the deeper colour.
bool Better(const IcoEntry& a, const IcoEntry& b, int wanted) {
    const bool a_fits = a.width >= wanted, b_fits = b.width >= wanted;
    // Wanted 32: 48 beats 16, and 32 beats 48. With only 16 and 24, 24 wins.
    if (a_fits != b_fits) return a_fits;
    if (a.width != b.width) return a_fits ? a.width < b.width : a.width > b.width;
    return a.bits > b.bits;
}

}  // namespace

UniqueIcon IconFromIcoFile(const ResourceBlob& file, int size) {
    if (file.bytes == nullptr || file.length < 6 || Word(file.bytes) != 0 || Word(file.bytes + 2) != 1) return {};
    const int count = Word(file.bytes + 4);
    IcoEntry best{};
    bool found = false;
    for (int i = 0; i < count; ++i) {
        IcoEntry entry{};
        // One bad entry rejects the whole file, even when a good one came before it.
        if (!ReadEntry(file, i, entry)) return {};
        if (!found || Better(entry, best, size)) best = entry, found = true;
    }
    if (!found) return {};
    return UniqueIcon(CreateIconFromResourceEx(const_cast<PBYTE>(file.bytes + best.offset), best.size, TRUE,
                                               0x00030000, size, size, LR_DEFAULTCOLOR));
}
