/*
 * Keeps stretched and mirrored copies of pictures as textures, so that a software renderer need
 * not scale them on every draw. Get looks a copy up by picture, size and flip, has Make build a
 * missing one, and then lets Trim evict the least recently used copies beyond the pixel budget.
 * m_Entries, m_Uses (latest first) and m_Pixels describe the same set of copies and must change
 * together. The cache owns its textures but not the source surfaces.
 */
#include "platform/sdl/sized_texture_cache.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace korvanta {

namespace {

std::size_t Area(const SDL_Texture* texture) {
    int w = 0;
    int h = 0;
    SDL_QueryTexture(const_cast<SDL_Texture*>(texture), nullptr, nullptr, &w, &h);
    return static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
}

// Treats each pixel as one 32-bit value, so the surface must have four bytes per pixel. With an
// odd height the middle row stays in place.
void Mirror(SDL_Surface* surface, int flip) {
    auto* pixels = static_cast<Uint8*>(surface->pixels);
    if ((flip & SDL_FLIP_HORIZONTAL) != 0) {
        for (int y = 0; y < surface->h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(pixels + static_cast<std::ptrdiff_t>(y) * surface->pitch);
            std::reverse(row, row + surface->w);
        }
    }
    if ((flip & SDL_FLIP_VERTICAL) != 0) {
        for (int top = 0, bottom = surface->h - 1; top < bottom; ++top, --bottom) {
            std::swap_ranges(pixels + static_cast<std::ptrdiff_t>(top) * surface->pitch,
                             pixels + static_cast<std::ptrdiff_t>(top) * surface->pitch + surface->w * 4,
                             pixels + static_cast<std::ptrdiff_t>(bottom) * surface->pitch);
        }
    }
}

}  // namespace

SizedTextureCache::SizedTextureCache(SDL_Renderer* renderer, std::size_t pixelBudget)
    : m_Renderer(renderer), m_Budget(pixelBudget) {}

SizedTextureCache::~SizedTextureCache() {
    for (auto& [key, entry] : m_Entries) SDL_DestroyTexture(entry.texture);
}

SDL_Texture* SizedTextureCache::Get(TextureId id, SDL_Surface* source, int width, int height, int flip) {
    if (source == nullptr || width <= 0 || height <= 0) return nullptr;
    // One copy may take a quarter of the budget at most, so a zoomed picture cannot flush the rest.
    if (static_cast<std::size_t>(width) * static_cast<std::size_t>(height) > m_Budget / 4) return nullptr;
    const Key key{id, width, height, flip};
    if (const auto it = m_Entries.find(key); it != m_Entries.end()) {
        // Splicing moves the list node to the front without invalidating the iterator stored in
        // the entry.
        m_Uses.splice(m_Uses.begin(), m_Uses, it->second.use);
        return it->second.texture;
    }
    SDL_Texture* texture = Make(source, width, height, flip);
    if (texture == nullptr) return nullptr;
    m_Uses.push_front(key);
    m_Entries.emplace(key, Entry{texture, m_Uses.begin()});
    m_Pixels += Area(texture);
    // The new copy is at the front of m_Uses and Trim always leaves one entry, so the texture
    // returned here survives. Pointers from earlier calls may not, so they should be used before
    // the next Get.
    Trim();
    return texture;
}

SDL_Texture* SizedTextureCache::Make(SDL_Surface* source, int width, int height, int flip) const {
    // The copy takes the source's pixel format because SDL_SoftStretchLinear requires both
    // surfaces to match.
    SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, source->format->format);
    if (sized == nullptr) return nullptr;
    SDL_Texture* texture = nullptr;
    // With blending off, alpha is copied as it is instead of being blended into the empty target.
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    // The same linear stretch the renderer would do on every draw, done once.
    const bool stretched = width == source->w && height == source->h
                               ? SDL_BlitSurface(source, nullptr, sized, nullptr) == 0
                               : SDL_SoftStretchLinear(source, nullptr, sized, nullptr) == 0;
    if (stretched) {
        Mirror(sized, flip);
        texture = SDL_CreateTextureFromSurface(m_Renderer, sized);
    }
    SDL_FreeSurface(sized);
    if (texture != nullptr) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

void SizedTextureCache::Forget(TextureId id) {
    // Keys sort by id first, so the copies of one picture are adjacent. Widths are positive, so
    // the smallest int lands ahead of them all.
    auto it = m_Entries.lower_bound(Key{id, std::numeric_limits<int>::min(), 0, 0});
    while (it != m_Entries.end() && std::get<0>(it->first) == id) it = Erase(it);
}

SizedTextureCache::Entries::iterator SizedTextureCache::Erase(Entries::iterator it) {
    // The area is queried from the texture, so it must be subtracted before the texture is
    // destroyed. Likewise the list node goes first, while the entry holding its iterator still
    // exists.
    m_Pixels -= Area(it->second.texture);
    SDL_DestroyTexture(it->second.texture);
    m_Uses.erase(it->second.use);
    return m_Entries.erase(it);
}

void SizedTextureCache::Trim() {
    while (m_Pixels > m_Budget && m_Uses.size() > 1) Erase(m_Entries.find(m_Uses.back()));
}

}  // namespace korvanta
