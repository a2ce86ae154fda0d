#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/bytes.h"
#include "platform/render_device.h"
#include "platform/sdl/sized_texture_cache.h"

struct SDL_Renderer;
struct SDL_FRect;
struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace korvanta {

// Where the game's font files are; empty paths fall back to the regular face.
struct FontFiles {
    std::string regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // The regular face at this path and its bold face beside it ("X.ttf" -> "X-Bold.ttf"),
    // or the regular one for bold too when there is none. An empty path keeps the defaults.
    static FontFiles Beside(const std::string& regularPath);
};

// RenderDevice over an SDL renderer (hardware in a window, software headless). Owns every
// texture and font it made; the renderer itself belongs to the backend.
class SdlRenderDevice : public RenderDevice {
public:
    SdlRenderDevice(SDL_Renderer* renderer, FontFiles fonts);
    ~SdlRenderDevice() override;
    SdlRenderDevice(const SdlRenderDevice&) = delete;
    SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;

    Vec2 OutputSize() const override;
    TextureId LoadTexture(const std::string& path, std::string& error) override;
    Vec2 TextureSize(TextureId texture) const override;
    TextImage RenderText(std::string_view text, int pixelSize, bool bold, int outlinePixels) override;
    void BeginFrame(Color clear) override;
    void DrawTriangles(TextureId texture, std::span<const Vertex> vertices) override;
    void DrawRectangle(TextureId texture, Vec2 center, Vec2 size, float degrees, Color color) override;

private:
    struct Texture {
        SDL_Texture* texture = nullptr;
        Vec2 size;  // as drawn: SVG pictures are rasterised at twice this size
        SDL_Surface* pixels = nullptr;  // a picture's own pixels, kept to make sized copies from
        bool opaque = false;            // no pixel of it lets anything through
    };
    using TextKey = std::tuple<std::string, int, bool, int>;
    struct CachedText {
        TextImage image;
        std::uint64_t lastFrame = 0;
    };

    TextureId Add(SDL_Texture* texture, Vec2 size, SDL_Surface* pixels = nullptr);
    static bool Opaque(const SDL_Surface* pixels);
    void Remove(TextureId id);
    TTF_Font* Font(int pixelSize, bool bold);
    void TrimTextCache();
    SDL_Texture* Sized(TextureId id, const Texture& texture, const SDL_FRect& dst, int flip);

    SDL_Renderer* m_Renderer;
    FontFiles m_Fonts;
    bool m_FontFailureLogged = false;
    std::map<TextureId, Texture> m_Textures;
    TextureId m_NextId = 1;
    std::map<std::pair<int, bool>, TTF_Font*> m_FontCache;
    std::map<std::string, Bytes> m_FontBytes;  // font files read once, by path: glyphs load from memory
    std::map<TextKey, CachedText> m_TextCache;
    std::uint64_t m_Frame = 0;
    std::vector<std::uint8_t> m_VertexScratch;
    // Only a software renderer scales pixel by pixel; a GPU stretches for free.
    std::unique_ptr<SizedTextureCache> m_Sized;
};

}  // namespace korvanta
