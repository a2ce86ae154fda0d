/*
 * Draws rectangles, triangles and text through an SDL renderer, taking positions in output pixels
 * with y up and flipping them for SDL. Textures live in one map under ids, where 0 stands for
 * none; LoadTexture and RenderText add to it, and Remove and the destructor free what it holds.
 * Text is rendered once per string, size, weight and outline, then reused until BeginFrame's
 * regular trim finds it idle. On a software renderer, loaded pictures can also keep their pixels,
 * from which DrawRectangle gets copies already scaled and mirrored.
 */
#include "platform/sdl/sdl_render_device.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/painter.h"

namespace korvanta {

namespace {

// Serves both as the number of frames between two trims and as the age a text must pass to be
// dropped.
constexpr std::uint64_t kTextKeepFrames = 120;
// Turns closer than this to a half turn are drawn as mirrors.
constexpr float kStraightDegrees = 1e-3f;
// Applies to each side, so an SVG takes four times the pixels of its own size.
constexpr float kSvgOversample = 2.0f;
// Pixels of sized picture copies a software renderer keeps (4 bytes each).
constexpr std::size_t kSizedPixelBudget = 8u << 20;

bool EndsWith(const std::string& s, const char* end) {
    const std::size_t n = std::strlen(end);
    return s.size() >= n && s.compare(s.size() - n, n, end) == 0;
}

// Clamps first, so colours outside 0 to 1 cannot wrap around in the byte; 0.5 gives 127.5, rounded
// to 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_RWops* MemoryOf(const Bytes& bytes) { return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())); }

// SVG pictures are rasterised larger than their own size, so they stay sharp when scaled.
SDL_Surface* LoadSurface(const std::string& path, Vec2& size, std::string& error) {
    const FileBytes file = Files::ReadBytes(path);
    if (!file.ok) {
        error = file.message;
        return nullptr;
    }
    const bool svg = EndsWith(path, ".svg");
    // The file name picks the SVG loader; for other pictures SDL_image detects the format from the
    // content. The 1 closes the stream in either case.
    SDL_Surface* surface = IMG_LoadTyped_RW(MemoryOf(file.bytes), 1, svg ? "SVG" : nullptr);
    if (surface == nullptr) {
        error = "cannot read " + path + ": " + IMG_GetError();
        return nullptr;
    }
    // The reported size is the picture's own, even when sharper pixels replace it below: a 100 x
    // 50 SVG reports 100 x 50 and returns a 200 x 100 surface.
    size = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
    if (!svg) return surface;
    // The first load closed its stream, so the second needs a new one. IMG_LoadSizedSVG_RW leaves
    // its source open, hence the explicit close.
    SDL_RWops* memory = MemoryOf(file.bytes);
    SDL_Surface* sharp = IMG_LoadSizedSVG_RW(memory, static_cast<int>(size.x * kSvgOversample),
                                             static_cast<int>(size.y * kSvgOversample));
    SDL_RWclose(memory);
    // If the larger rendering fails, the plain one is still good enough to draw.
    if (sharp == nullptr) return surface;
    SDL_FreeSurface(surface);
    return sharp;
}

}  // namespace

// Looks for a bold file next to the regular one: "Name.ttf" leads to "Name-Bold.ttf". Without a
// readable one, bold text uses the regular file.
FontFiles FontFiles::Beside(const std::string& regularPath) {
    if (regularPath.empty()) return {};
    FontFiles fonts{regularPath, regularPath};
    if (EndsWith(regularPath, ".ttf")) {
        const std::string bold = regularPath.substr(0, regularPath.size() - 4) + "-Bold.ttf";
        if (Files::IsReadableFile(bold)) fonts.bold = bold;
    }
    return fonts;
}

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer, FontFiles fonts)
    : m_Renderer(renderer), m_Fonts(std::move(fonts)) {
    // A failed start is only logged: fonts then cannot be opened and RenderText returns empty
    // images, while pictures still draw.
    if (TTF_WasInit() == 0 && TTF_Init() != 0) Log::Warn(std::string("Text is unavailable: ") + TTF_GetError());
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(m_Renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
        m_Sized = std::make_unique<SizedTextureCache>(m_Renderer, kSizedPixelBudget);
    }
}

// Needs the renderer alive, so the owner destroys the device first. The fonts are closed in this
// body, while the bytes they read from, a member, still exist.
SdlRenderDevice::~SdlRenderDevice() {
    m_Sized.reset();
    for (auto& [id, texture] : m_Textures) {
        SDL_DestroyTexture(texture.texture);
        if (texture.pixels != nullptr) SDL_FreeSurface(texture.pixels);
    }
    for (auto& [key, font] : m_FontCache) TTF_CloseFont(font);
}

// Asks for output pixels, not window units; the two differ on a high-DPI screen.
Vec2 SdlRenderDevice::OutputSize() const {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(m_Renderer, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

// Takes ownership of the texture and of pixels, which may be null. Ids count upward, so a removed
// id is not given to the next texture. Opacity is worked out once here, not at each draw.
TextureId SdlRenderDevice::Add(SDL_Texture* texture, Vec2 size, SDL_Surface* pixels) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const TextureId id = m_NextId++;
    m_Textures[id] = {texture, size, pixels, Opaque(pixels)};
    return id;
}

// Without kept ARGB8888 pixels the answer is false, which only means that the picture is blended
// as usual. The alpha sits in the top byte, and the scan ends at the first pixel where it is not
// 0xff.
bool SdlRenderDevice::Opaque(const SDL_Surface* pixels) {
    if (pixels == nullptr || pixels->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
    for (int y = 0; y < pixels->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels->pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * pixels->pitch);
        if (std::any_of(row, row + pixels->w, [](Uint32 p) { return (p >> 24) != 0xff; })) return false;
    }
    return true;
}

// An unknown id is ignored. The sized copies made from this picture are forgotten along with it.
void SdlRenderDevice::Remove(TextureId id) {
    const auto it = m_Textures.find(id);
    if (it == m_Textures.end()) return;
    SDL_DestroyTexture(it->second.texture);
    if (it->second.pixels != nullptr) SDL_FreeSurface(it->second.pixels);
    if (m_Sized != nullptr) m_Sized->Forget(id);
    m_Textures.erase(it);
}

// Returns 0 and sets error on failure. The surface is freed here unless Add takes it over; when
// the texture cannot be made, keep is false, so that path frees it as well.
TextureId SdlRenderDevice::LoadTexture(const std::string& path, std::string& error) {
    Vec2 size;
    SDL_Surface* surface = LoadSurface(path, size, error);
    if (surface == nullptr) return 0;
    if (m_Sized != nullptr) {
        // In the screen's channel order the software renderer blends with its quick loop.
        if (SDL_Surface* ordered = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0)) {
            SDL_FreeSurface(surface);
            surface = ordered;
        }
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(m_Renderer, surface);
    // A software renderer keeps the pixels to make sized copies from.
    const bool keep = m_Sized != nullptr && texture != nullptr && surface->format->format == SDL_PIXELFORMAT_ARGB8888;
    if (!keep) SDL_FreeSurface(surface);
    if (texture == nullptr) {
        error = "cannot make a texture of " + path + ": " + SDL_GetError();
        return 0;
    }
    return Add(texture, size, keep ? surface : nullptr);
}

Vec2 SdlRenderDevice::TextureSize(TextureId texture) const {
    const auto it = m_Textures.find(texture);
    return it == m_Textures.end() ? Vec2{} : it->second.size;
}

// Fonts are cached by size and weight, and file bytes by path, so several sizes share one read. A
// path already in m_FontBytes is not read again, even if it came back empty. m_FontFailureLogged
// limits all of this to one warning.
TTF_Font* SdlRenderDevice::Font(int pixelSize, bool bold) {
    const auto key = std::make_pair(pixelSize, bold);
    if (const auto it = m_FontCache.find(key); it != m_FontCache.end()) return it->second;
    const std::string& path = bold && !m_Fonts.bold.empty() ? m_Fonts.bold : m_Fonts.regular;
    auto bytes = m_FontBytes.find(path);
    if (bytes == m_FontBytes.end()) {
        FileBytes file = Files::ReadBytes(path);
        if (!file.ok && !m_FontFailureLogged) Log::Warn("Cannot open font: " + file.message);
        m_FontFailureLogged = m_FontFailureLogged || !file.ok;
        bytes = m_FontBytes.emplace(path, std::move(file.bytes)).first;
    }
    if (bytes->second.empty()) return nullptr;
    // The open font goes on reading from these bytes, so the m_FontBytes entry must stay unchanged
    // until the font is closed.
    TTF_Font* font = TTF_OpenFontRW(MemoryOf(bytes->second), 1, pixelSize);
    if (font == nullptr) {
        if (!m_FontFailureLogged) Log::Warn("Cannot open font " + path + ": " + TTF_GetError());
        m_FontFailureLogged = true;
        return nullptr;
    }
    m_FontCache[key] = font;
    return font;
}

// Renders in white so that the colour can be applied when drawing, and one cached image serves
// every colour. Callers should ask again each frame: that refreshes lastFrame, and the returned
// texture id is valid only while the text stays in the cache.
TextImage SdlRenderDevice::RenderText(std::string_view text, int pixelSize, bool bold, int outlinePixels) {
    if (text.empty() || pixelSize <= 0) return {};
    // Capped before the key is built, so sizes 512 and 600 share one entry.
    pixelSize = std::min(pixelSize, 512);
    TextKey key{std::string(text), pixelSize, bold, std::max(outlinePixels, 0)};
    if (const auto it = m_TextCache.find(key); it != m_TextCache.end()) {
        it->second.lastFrame = m_Frame;
        return it->second.image;
    }
    TTF_Font* font = Font(pixelSize, bold);
    if (font == nullptr) return {};
    // The same font object serves every outline width of its size and weight, so the outline is
    // set for this rendering and put back to 0 at once.
    TTF_SetFontOutline(font, std::get<3>(key));
    // The text is read from the key's own copy, because a string_view need not end in the zero
    // byte SDL_ttf relies on.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, std::get<0>(key).c_str(), SDL_Color{255, 255, 255, 255});
    TTF_SetFontOutline(font, 0);
    if (surface == nullptr) return {};
    SDL_Texture* texture = SDL_CreateTextureFromSurface(m_Renderer, surface);
    const Vec2 size{static_cast<float>(surface->w), static_cast<float>(surface->h)};
    SDL_FreeSurface(surface);
    if (texture == nullptr) return {};
    const TextImage image{Add(texture, size), size};
    m_TextCache[std::move(key)] = {image, m_Frame};
    return image;
}

// Removes the texture before erasing the entry that holds its id; erase returns the next position,
// so the loop steps forward only for entries it keeps.
void SdlRenderDevice::TrimTextCache() {
    for (auto it = m_TextCache.begin(); it != m_TextCache.end();) {
        if (m_Frame - it->second.lastFrame > kTextKeepFrames) {
            Remove(it->second.image.texture);
            it = m_TextCache.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlRenderDevice::BeginFrame(Color clear) {
    ++m_Frame;
    // An unused text goes 121 to 240 frames after its last use: one last drawn in frame 119 is
    // dropped at 240, one from frame 120 is exactly 120 old then and stays until 360.
    if (m_Frame % kTextKeepFrames == 0) TrimTextCache();
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_Renderer, Channel(clear.r), Channel(clear.g), Channel(clear.b), Channel(clear.a));
    SDL_RenderClear(m_Renderer);
    // Plain rectangles are filled with this draw blend mode, so it must be back on for translucent
    // ones to show what lies below.
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
}

// An unknown texture id is treated like 0 and gives a plain coloured rectangle. A negative width
// or height mirrors the picture on that axis, while the area drawn uses the absolute size.
void SdlRenderDevice::DrawRectangle(TextureId texture, Vec2 center, Vec2 size, float degrees, Color color) {
    const auto it = texture == 0 ? m_Textures.end() : m_Textures.find(texture);
    const float height = OutputSize().y;
    const float w = std::abs(size.x);
    const float h = std::abs(size.y);
    // SDL wants the upper-left corner with y down: on a 1920 high output, a centre at y 1500 and a
    // height of 100 give a top of 370.
    const SDL_FRect dst{center.x - w * 0.5f, height - center.y - h * 0.5f, w, h};
    if (it == m_Textures.end()) {
        if (degrees == 0.0f) {
            SDL_SetRenderDrawColor(m_Renderer, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
            SDL_RenderFillRectF(m_Renderer, &dst);
            return;
        }
        // SDL's rectangle fill cannot turn, so a turned one is drawn as two triangles that share
        // the diagonal from corner 0 to corner 2.
        const Quad quad = Painter::Place(center, size, degrees, {0.5f, 0.5f}, color);
        const std::array<Vertex, 6> v{Vertex{quad.corners[0], color, {}}, Vertex{quad.corners[1], color, {}},
                                      Vertex{quad.corners[2], color, {}}, Vertex{quad.corners[0], color, {}},
                                      Vertex{quad.corners[2], color, {}}, Vertex{quad.corners[3], color, {}}};
        DrawTriangles(0, v);
        return;
    }
    int flip = (size.x < 0.0f ? SDL_FLIP_HORIZONTAL : 0) | (size.y < 0.0f ? SDL_FLIP_VERTICAL : 0);
    // A half turn is a mirror both ways: a left-facing sprite arrives as one.
    if (std::abs(std::abs(degrees) - 180.0f) < kStraightDegrees) {
        degrees = 0.0f;
        // Toggled, not set, so an existing mirror combines with the turn: a horizontally mirrored
        // picture turned by 180 degrees ends up mirrored vertically only.
        flip ^= SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL;
    }
    SDL_Texture* t = it->second.texture;
    // The sized copy already contains the mirroring, so flipping it again would undo it.
    if (SDL_Texture* sized = Sized(it->first, it->second, dst, flip)) {
        t = sized;
        flip = SDL_FLIP_NONE;
    }
    // Tint, alpha and blend mode stay on an SDL texture between draws, so each rectangle sets them
    // anew.
    SDL_SetTextureColorMod(t, Channel(color.r), Channel(color.g), Channel(color.b));
    SDL_SetTextureAlphaMod(t, Channel(color.a));
    // An opaque picture drawn straight and solid covers what is below: a plain copy.
    const bool covers = it->second.opaque && degrees == 0.0f && Channel(color.a) == 255;
    SDL_SetTextureBlendMode(t, covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // SDL turns clockwise on a y-down screen; ours is counter-clockwise with y up.
    SDL_RenderCopyExF(m_Renderer, t, nullptr, &dst, -degrees, nullptr, static_cast<SDL_RendererFlip>(flip));
}

// Returns null when the original texture should be drawn, with flip still to be applied by the
// caller.
SDL_Texture* SdlRenderDevice::Sized(TextureId id, const Texture& texture, const SDL_FRect& dst, int flip) {
    if (m_Sized == nullptr || texture.pixels == nullptr) return nullptr;
    // The software renderer draws at the whole pixels below the size asked for.
    const int w = static_cast<int>(dst.w);
    const int h = static_cast<int>(dst.h);
    // Compared with the kept pixels, not the reported size, because an SVG's pixels are twice as
    // large on each side. A picture drawn unmirrored at exactly its pixel size gains nothing from
    // a copy.
    if (flip == SDL_FLIP_NONE && w == texture.pixels->w && h == texture.pixels->h) return nullptr;
    return m_Sized->Get(id, texture.pixels, w, h, flip);
}

// Takes three vertices for each triangle, as no index list is passed. With id 0 or an unknown one,
// the triangles show their vertex colours alone.
void SdlRenderDevice::DrawTriangles(TextureId texture, std::span<const Vertex> vertices) {
    if (vertices.empty()) return;
    SDL_Texture* sdlTexture = nullptr;
    if (texture != 0) {
        const auto it = m_Textures.find(texture);
        if (it != m_Textures.end()) sdlTexture = it->second.texture;
    }
    const float height = OutputSize().y;
    // The scratch buffer is kept between calls, so its memory can be reused instead of being
    // allocated for each batch.
    m_VertexScratch.resize(vertices.size() * sizeof(SDL_Vertex));
    auto* out = reinterpret_cast<SDL_Vertex*>(m_VertexScratch.data());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        out[i].position = {v.position.x, height - v.position.y};
        out[i].color = {Channel(v.color.r), Channel(v.color.g), Channel(v.color.b), Channel(v.color.a)};
        out[i].tex_coord = {v.uv.x, v.uv.y};
    }
    SDL_RenderGeometry(m_Renderer, sdlTexture, out, static_cast<int>(vertices.size()), nullptr, 0);
}

}  // namespace korvanta
