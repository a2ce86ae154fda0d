#pragma once

#include <cstddef>
#include <list>
#include <map>
#include <tuple>

#include "platform/render_device.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace korvanta {

// Pictures stretched (and mirrored) ahead to the whole-pixel size they are drawn at, so the
// software renderer copies a sprite 1:1 instead of scaling each of its pixels every frame.
// The copies drawn least recently go first once the pixels kept pass the budget.
class SizedTextureCache {
public:
    SizedTextureCache(SDL_Renderer* renderer, std::size_t pixelBudget);
    ~SizedTextureCache();
    SizedTextureCache(const SizedTextureCache&) = delete;
    SizedTextureCache& operator=(const SizedTextureCache&) = delete;

    // The pixels of source (32-bit ARGB, the picture of texture id) at width x height,
    // mirrored by flip (SDL_RendererFlip bits); nullptr when the size is empty or too large
    // to keep, or the copy cannot be made.
    SDL_Texture* Get(TextureId id, SDL_Surface* source, int width, int height, int flip);
    // Drops every copy of this picture (it is going away).
    void Forget(TextureId id);

    std::size_t Count() const { return m_Entries.size(); }
    std::size_t PixelsKept() const { return m_Pixels; }

private:
    using Key = std::tuple<TextureId, int, int, int>;
    struct Entry {
        SDL_Texture* texture = nullptr;
        std::list<Key>::iterator use;
    };
    using Entries = std::map<Key, Entry>;

    SDL_Texture* Make(SDL_Surface* source, int width, int height, int flip) const;
    Entries::iterator Erase(Entries::iterator it);
    void Trim();

    SDL_Renderer* m_Renderer;
    std::size_t m_Budget;
    std::size_t m_Pixels = 0;
    Entries m_Entries;
    std::list<Key> m_Uses;  // most recently drawn first
};

}  // namespace korvanta
