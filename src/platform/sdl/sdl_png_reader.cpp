/*
 * Decodes a picture file into a tightly packed image of four bytes per pixel, top row first; on
 * failure it sets error and returns an empty image.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "platform/files.h"
#include "platform/pixel_image.h"

namespace korvanta {

PixelImage PixelImage::ReadPng(const std::string& path, std::string& error) {
    const FileBytes file = Files::ReadBytes(path);
    if (!file.ok) {
        error = file.message;
        return {};
    }
    // The closing 1 makes SDL_image close the memory stream, also when decoding fails.
    SDL_Surface* loaded =
        IMG_Load_RW(SDL_RWFromConstMem(file.bytes.data(), static_cast<int>(file.bytes.size())), 1);
    if (loaded == nullptr) {
        error = "cannot read " + path + ": " + IMG_GetError();
        return {};
    }
    // On a little-endian machine this format lies in memory as the bytes R, G, B, A.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        error = "cannot convert " + path + ": " + SDL_GetError();
        return {};
    }
    PixelImage image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h) * 4);
    // Copied row by row, because SDL may pad its rows: pitch can be larger than width * 4.
    for (int row = 0; row < rgba->h; ++row) {
        std::memcpy(image.rgba.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(rgba->w) * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(row) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    }
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace korvanta
