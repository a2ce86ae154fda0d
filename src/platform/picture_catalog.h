#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/math_types.h"
#include "platform/render_device.h"

namespace korvanta {

// A picture ready to draw: its texture and its size in pixels.
struct Picture {
    TextureId texture = 0;
    Vec2 pixelSize{64.0f, 64.0f};
    bool missing = false;  // the placeholder stands in for it
};

// The game's pictures by name, read from assets/sprites: "button_green" is
// sprites/button_green.svg (or .png); subfolders are part of the name ("guns/gun_1").
// "sprites/x.svg" and "x.png" name the same picture as "x". Textures are made once. A name
// with no file draws the placeholder picture (magenta with a cross) and is logged once.
class PictureCatalog {
public:
    // World sprites show this many picture pixels per world unit.
    static constexpr float kPixelsPerUnit = 100.0f;

    static PictureCatalog& Instance();

    // The device textures are made on; nullptr (no drawing) hands out empty pictures.
    // Changing it forgets every texture.
    void SetDevice(RenderDevice* device);
    RenderDevice* Device() const { return m_Device; }

    const Picture& Get(std::string_view name);

    // How often each name was answered with the placeholder since the device was set (the
    // placeholder asked for by its own name counts too): what a look at the screens should
    // never find.
    const std::map<std::string, int, std::less<>>& PlaceholderUses() const { return m_PlaceholderUses; }

    // The name without folder prefix and extension ("sprites/a/b.svg" -> "a/b").
    static std::string NormalName(std::string_view name);

    static void ResetForTests();

private:
    const Picture& Placeholder();
    void CountPlaceholder(const std::string& key);
    Picture Load(const std::string& name, std::string& error) const;

    RenderDevice* m_Device = nullptr;
    std::map<std::string, Picture, std::less<>> m_Pictures;
    std::map<std::string, int, std::less<>> m_PlaceholderUses;
    Picture m_Empty;
};

}  // namespace korvanta
