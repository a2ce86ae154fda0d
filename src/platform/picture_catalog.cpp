/*
 * Turns a picture name into a texture and its size, loading on the first request and answering
 * from a map afterwards. Get normalises the name, looks it up and on a miss calls Load, which
 * searches the disk. A failed load stores a copy of the placeholder under the wanted name, so the
 * disk is not tried again until SetDevice clears the maps.
 */
#include "platform/picture_catalog.h"

#include "platform/files.h"
#include "platform/log.h"
#include "platform/process_state.h"
#include "platform/resources.h"

namespace korvanta {

namespace {

constexpr std::string_view kPlaceholderName = "placeholder";

bool EndsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

// The SVG reader takes a file cut short without complaint and draws what it got, often
// nothing: a file that does not end with its closing tag is taken as damaged.
bool IsWholeSvg(const std::string& path) {
    const FileText file = Files::ReadText(path);
    // A file that is empty or only white space gives npos here, which has to be ruled out before
    // end + 1 is used as a length.
    const std::size_t end = file.text.find_last_not_of(" \t\r\n");
    return file.ok && end != std::string::npos && EndsWith(std::string_view(file.text).substr(0, end + 1), "</svg>");
}

}  // namespace

PictureCatalog& PictureCatalog::Instance() {
    static PictureCatalog catalog;
    static const bool registered = (RegisterProcessReset([] { catalog.SetDevice(nullptr); }), true);
    (void)registered;
    return catalog;
}

void PictureCatalog::SetDevice(RenderDevice* device) {
    m_Device = device;
    m_Pictures.clear();
    m_PlaceholderUses.clear();
}

std::string PictureCatalog::NormalName(std::string_view name) {
    if (name.starts_with("sprites/")) name.remove_prefix(8);
    // The endings are tried once each, in this order: "a.png.svg" becomes "a", but "a.svg.png"
    // becomes "a.svg".
    for (std::string_view ext : {".svg", ".png"}) {
        if (EndsWith(name, ext)) name.remove_suffix(ext.size());
    }
    return std::string(name);
}

const Picture& PictureCatalog::Get(std::string_view name) {
    // Without a device nothing is logged, counted or stored, so the same name is loaded properly
    // once a device is set.
    if (m_Device == nullptr) return m_Empty;
    const std::string key = NormalName(name);
    if (const auto it = m_Pictures.find(key); it != m_Pictures.end()) {
        if (it->second.missing || key == kPlaceholderName) CountPlaceholder(key);
        return it->second;
    }
    std::string error;
    Picture picture = Load(key, error);
    if (picture.texture == 0) {
        Log::Warn("Missing picture " + key + ": " + error);
        picture = Placeholder();
        // The flag goes on the copy; the placeholder's own entry keeps its value.
        picture.missing = true;
    }
    if (picture.missing || key == kPlaceholderName) CountPlaceholder(key);
    // If the placeholder itself failed to load, Placeholder() has already stored an entry under
    // this key; emplace then leaves that one in place and returns it.
    return m_Pictures.emplace(key, picture).first->second;
}

void PictureCatalog::CountPlaceholder(const std::string& key) {
    const auto it = m_PlaceholderUses.find(key);
    if (it != m_PlaceholderUses.end()) ++it->second;
    else m_PlaceholderUses.emplace(key, 1);
}

Picture PictureCatalog::Load(const std::string& name, std::string& error) const {
    if (name.empty() || name.find("..") != std::string::npos || name.front() == '/') {
        error = "not a picture name";
        return {};
    }
    const std::string base = Resources::Instance().Root() + "/sprites/" + name;
    for (const char* ext : {".svg", ".png"}) {
        const std::string path = base + ext;
        if (!Files::Exists(path)) continue;
        // The .svg goes first, and a damaged one ends the search: a .png of the same name is not
        // used in its stead.
        if (EndsWith(path, ".svg") && !IsWholeSvg(path)) {
            error = "damaged picture file " + path + " (cut short: no closing </svg>)";
            return {};
        }
        const TextureId texture = m_Device->LoadTexture(path, error);
        if (texture == 0) return {};
        return {texture, m_Device->TextureSize(texture), false};
    }
    error = "no " + base + ".svg or .png";
    return {};
}

const Picture& PictureCatalog::Placeholder() {
    const std::string key(kPlaceholderName);
    if (const auto it = m_Pictures.find(key); it != m_Pictures.end()) return it->second;
    std::string error;
    Picture picture = Load(key, error);
    if (picture.texture == 0) {
        // Without the placeholder file, plain magenta still shows that something is missing.
        Log::Warn("Missing picture " + key + ": " + error);
        picture = {0, {64.0f, 64.0f}, true};
    }
    return m_Pictures.emplace(key, picture).first->second;
}

void PictureCatalog::ResetForTests() { Instance().SetDevice(nullptr); }

}  // namespace korvanta
