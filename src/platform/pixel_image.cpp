/*
 * Reads one pixel of an image stored from the top row down, using coordinates that count from the
 * bottom.
 */
#include "platform/pixel_image.h"

namespace korvanta {

Color PixelImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
    // With height 10, y = 0 reads stored row 9.
    const std::size_t i = (static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) +
                           static_cast<std::size_t>(x)) * 4;
    return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, rgba[i + 3] / 255.0f};
}

}  // namespace korvanta
