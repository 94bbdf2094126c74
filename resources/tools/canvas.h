// A square RGBA picture drawn by filling shapes with supersampled coverage,
// so the same description gives smooth edges at 16 pixels and at 128.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

struct Rgba {
    std::uint8_t r, g, b, a = 255;
};

// 0xRRGGBB, opaque: colours read as in any paint program.
constexpr Rgba Hex(std::uint32_t rgb, std::uint8_t alpha = 255) {
    return {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb), alpha};
}

// Straight (not premultiplied) colour at a pixel.
struct Pixel {
    double r = 0, g = 0, b = 0, a = 0;
};

// Drawing coordinates are design units; `units` of them span the picture,
// whatever its size in pixels.
class Canvas {
public:
    Canvas(int pixels, double units);

    int Pixels() const { return pixels_; }
    double Units() const { return units_; }
    // One pixel measured in design units: strokes that must stay visible
    // at small sizes use it as their least width.
    double PixelInUnits() const { return units_ / pixels_; }

    const Pixel& At(int x, int y) const { return pixels_data_[y * pixels_ + x]; }
    Pixel& At(int x, int y) { return pixels_data_[y * pixels_ + x]; }

private:
    int pixels_;
    double units_;
    std::vector<Pixel> pixels_data_;
};

// The straight colour of a pixel as bytes, alpha rounded.
Rgba ToRgba(const Pixel& p);

using Shape = std::function<bool(double x, double y)>;

// Paints the shape over what is there, each pixel by the share of its
// 8 x 8 sample points that fall inside.
void Fill(Canvas& canvas, const Shape& shape, Rgba colour);
// The same with a colour running from `top` at y0 to `bottom` at y1.
void FillGradient(Canvas& canvas, const Shape& shape, Rgba top, Rgba bottom, double y0, double y1);
