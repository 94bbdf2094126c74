/*
 * Turns a drawing function into the images of an icon file and encodes them. MakeIconImage draws
 * the picture afresh at each size, derives the mask, and keeps either the colours or, through
 * Quantise, a palette with indexes. EncodeIconFile first encodes all the bodies, because the
 * directory in front of them needs their sizes and offsets.
 */
#include "icon_file.h"

#include "quantise.h"

namespace {

constexpr Rgba Black{0, 0, 0, 255};
constexpr Rgba White{255, 255, 255, 255};

// Palette pictures keep index 0 black: under a set mask bit the XOR
// colour must be black to leave the screen as it was.
void Quantise(IconImage& image, const std::vector<Rgba>& drawn) {
    int entries = 1 << image.format.bpp;
    if (image.format.bpp == 1) {
        image.palette = {Black, White};
    } else {
        std::vector<Rgba> opaque;
        // Masked pixels stay out of the palette search, so they use up no entries.
        for (size_t i = 0; i < drawn.size(); ++i)
            if (!image.transparent[i]) opaque.push_back({drawn[i].r, drawn[i].g, drawn[i].b, 255});
        image.palette = {Black};
        // Black already holds index 0, which leaves 15 colours at 4 bits and 255 at 8.
        for (Rgba c : MedianCutPalette(opaque, entries - 1)) image.palette.push_back(c);
    }
    for (size_t i = 0; i < drawn.size(); ++i) {
        if (image.transparent[i]) {
            image.indexes.push_back(0);
        } else if (image.format.bpp == 1) {
            Rgba c = drawn[i];
            // The weights add up to 100, hence the scaled threshold: a grey of 128 gives exactly
            // 12800 and turns white.
            image.indexes.push_back(c.r * 30 + c.g * 59 + c.b * 11 >= 128 * 100 ? 1 : 0);
        } else {
            image.indexes.push_back(static_cast<std::uint8_t>(NearestEntry(image.palette, drawn[i])));
        }
    }
    // The file's palette length follows from the bit depth, so unused entries are filled up.
    image.palette.resize(entries, Rgba{0, 0, 0, 0});
}

void PutImage(Bytes& out, const IconImage& image) {
    int size = image.format.size, bpp = image.format.bpp;
    int xor_row = RowBytes(size, bpp), and_row = RowBytes(size, 1);
    // The height is doubled because it covers the colour rows and the mask rows below them. At 16
    // pixels and 32 bits the rows take 64 and 4 bytes, 1088 in all.
    PutBitmapInfoHeader(out, size, size * 2, bpp, (xor_row + and_row) * size);
    for (Rgba c : image.palette) PutByte(out, c.b), PutByte(out, c.g), PutByte(out, c.r), PutByte(out, 0);
    for (int y = size - 1; y >= 0; --y) {
        Bytes row(xor_row, 0);
        for (int x = 0; x < size; ++x) {
            int i = y * size + x;
            if (bpp == 32) {
                Rgba c = image.colours[i];
                row[x * 4] = c.b, row[x * 4 + 1] = c.g, row[x * 4 + 2] = c.r, row[x * 4 + 3] = c.a;
            } else {
                int bit = x * bpp;
                // The leftmost pixel goes into the highest bits: at 4 bits, x = 0 is shifted by 4
                // and x = 1 by 0.
                row[bit / 8] |= image.indexes[i] << (8 - bpp - bit % 8);
            }
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    for (int y = size - 1; y >= 0; --y) {
        Bytes row(and_row, 0);
        for (int x = 0; x < size; ++x)
            if (image.transparent[y * size + x]) row[x / 8] |= 0x80 >> (x % 8);
        out.insert(out.end(), row.begin(), row.end());
    }
}

}  // namespace

IconImage MakeIconImage(IconPicture picture, IconFormat format) {
    Canvas canvas(format.size, 32);
    picture(canvas);
    IconImage image{format, {}, {}, {}, {}};
    std::vector<Rgba> drawn;
    for (int y = 0; y < format.size; ++y)
        for (int x = 0; x < format.size; ++x) {
            Rgba c = ToRgba(canvas.At(x, y));
            // An alpha that rounds to 0 may still carry colour; under the mask it has to be black.
            if (c.a == 0) c = {0, 0, 0, 0};
            drawn.push_back(c);
            // A 32-bit image masks only what is fully clear, so its soft
            // edges stay; the others have no soft edges to keep.
            image.transparent.push_back(format.bpp == 32 ? c.a == 0 : c.a < 128);
        }
    if (format.bpp == 32)
        image.colours = drawn;
    else
        Quantise(image, drawn);
    return image;
}

std::vector<IconImage> MakeIconImages(IconPicture picture) {
    std::vector<IconImage> images;
    for (IconFormat format : IconFormats) images.push_back(MakeIconImage(picture, format));
    return images;
}

Bytes EncodeIconFile(const std::vector<IconImage>& images) {
    std::vector<Bytes> bodies;
    for (const IconImage& image : images) {
        bodies.emplace_back();
        PutImage(bodies.back(), image);
    }
    Bytes out;
    PutWord(out, 0);
    PutWord(out, 1);  // an icon, not a cursor
    PutWord(out, static_cast<std::uint32_t>(images.size()));
    // The bodies start after a 6-byte header and 16 bytes per entry, at 150 for nine images.
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        IconFormat f = images[i].format;
        PutByte(out, f.size);
        PutByte(out, f.size);
        // The colour count has one byte: 2 or 16 here, and 0 from 8 bits up, since 256 would not
        // fit.
        PutByte(out, f.bpp < 8 ? 1 << f.bpp : 0);
        PutByte(out, 0);
        PutWord(out, 1);
        PutWord(out, f.bpp);
        PutDword(out, static_cast<std::uint32_t>(bodies[i].size()));
        PutDword(out, offset);
        // Holds only while the bodies are appended in directory order.
        offset += static_cast<std::uint32_t>(bodies[i].size());
    }
    for (const Bytes& body : bodies) out.insert(out.end(), body.begin(), body.end());
    return out;
}
