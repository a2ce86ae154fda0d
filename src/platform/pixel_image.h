#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/math_types.h"

namespace korvanta {

// A picture read back from a PNG file (screenshots), 8-bit RGBA, rows from the top.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // The colour at (x, y) counted from the lower-left corner, like screen points;
    // transparent black outside the picture.
    Color At(int x, int y) const;

    // An empty image (width 0) and a one-line error when the file cannot be read.
    static PixelImage ReadPng(const std::string& path, std::string& error);
};

}  // namespace korvanta
