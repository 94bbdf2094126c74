#include "image_list_file.h"

namespace {

// Each picture fills its square except one pixel at its top left, the
// few mask bits the list needs to be a masked one at all.
bool IsMaskedPixel(int x, int y, int count) {
    int index = y / MenuPictureSize * ImagesPerRow + x / MenuPictureSize;
    return index < count && x % MenuPictureSize == 0 && y % MenuPictureSize == 0;
}

void PutFileHeader(Bytes& out, std::uint32_t file_bytes, std::uint32_t bits_offset) {
    PutByte(out, 'B');
    PutByte(out, 'M');
    PutDword(out, file_bytes);
    PutDword(out, 0);
    PutDword(out, bits_offset);
}

void PutColourBitmap(Bytes& out, const std::vector<Rgba>& sheet) {
    std::uint32_t bits = RowBytes(SheetWidth, 32) * SheetHeight;
    PutFileHeader(out, 14 + 40 + bits, 14 + 40);
    PutBitmapInfoHeader(out, SheetWidth, SheetHeight, 32, bits);
    for (int y = SheetHeight - 1; y >= 0; --y)
        for (int x = 0; x < SheetWidth; ++x) {
            // Under a mask bit stays the tile's white corner, not black: the
            // pixel looks the same on the white menu whether or not the mask
            // is honoured (Wine's reader steps through this mask wrongly).
            Rgba c = sheet[y * SheetWidth + x];
            PutByte(out, c.b), PutByte(out, c.g), PutByte(out, c.r), PutByte(out, 0);
        }
}

void PutMaskBitmap(Bytes& out, int count) {
    int row_bytes = RowBytes(SheetWidth, 1);
    std::uint32_t bits = row_bytes * SheetHeight;
    PutFileHeader(out, 14 + 40 + 8 + bits, 14 + 40 + 8);
    PutBitmapInfoHeader(out, SheetWidth, SheetHeight, 1, bits);
    PutDword(out, 0x00000000);
    PutDword(out, 0x00ffffff);
    for (int y = SheetHeight - 1; y >= 0; --y) {
        Bytes row(row_bytes, 0);
        for (int x = 0; x < SheetWidth; ++x)
            if (IsMaskedPixel(x, y, count)) row[x / 8] |= 0x80 >> (x % 8);
        out.insert(out.end(), row.begin(), row.end());
    }
}

}  // namespace

std::vector<Rgba> LayOutSheet(const std::vector<Canvas>& pictures) {
    std::vector<Rgba> sheet(SheetWidth * SheetHeight, Rgba{0, 0, 0, 255});
    for (size_t i = 0; i < pictures.size(); ++i) {
        int left = static_cast<int>(i) % ImagesPerRow * MenuPictureSize;
        int top = static_cast<int>(i) / ImagesPerRow * MenuPictureSize;
        for (int y = 0; y < MenuPictureSize; ++y)
            for (int x = 0; x < MenuPictureSize; ++x) {
                Rgba c = ToRgba(pictures[i].At(x, y));
                sheet[(top + y) * SheetWidth + left + x] = {c.r, c.g, c.b, 255};
            }
    }
    return sheet;
}

Bytes EncodeImageList(const std::vector<Canvas>& pictures) {
    int count = static_cast<int>(pictures.size());
    Bytes out{'M', 'I', 'T', 'L'};
    PutDword(out, 0xff000000);
    PutByte(out, 'I');
    PutByte(out, 'L');
    PutWord(out, 0x0101);
    PutWord(out, count);
    PutWord(out, count + 1);  // room for one more
    PutWord(out, 4);          // growth step
    PutWord(out, MenuPictureSize);
    PutWord(out, MenuPictureSize);
    PutDword(out, 0x00ffffff);  // background: the menu's white
    PutWord(out, 0x0021);       // ILC_COLOR32 | ILC_MASK
    for (int i = 0; i < 4; ++i) PutWord(out, 0xffff);  // no overlay images
    PutColourBitmap(out, LayOutSheet(pictures));
    PutMaskBitmap(out, count);
    return out;
}
