/*
 * Expands the screen list into one constant table and answers lookups from it by linear search, so
 * a line added to the list reaches all the functions here.
 */
#include "ui/ui_id_names.h"

namespace korvanta {

namespace {

struct Screen {
    const char* name;
    UIID id;
    std::string_view templateName;
};

// #name turns the identifier into text, so the first row is {"PANEL_INGAME", UIID::PANEL_INGAME,
// ""}.
constexpr Screen kScreens[] = {
#define KORVANTA_SCREEN_ROW(name, number, templateName) {#name, UIID::name, templateName},
    KORVANTA_SCREENS(KORVANTA_SCREEN_ROW)
#undef KORVANTA_SCREEN_ROW
};

}  // namespace

const std::vector<std::pair<const char*, UIID>>& UIIDNames() {
    // Built on the first call and then shared, so the returned reference stays valid.
    static const std::vector<std::pair<const char*, UIID>> names = [] {
        std::vector<std::pair<const char*, UIID>> rows;
        for (const Screen& screen : kScreens) rows.emplace_back(screen.name, screen.id);
        return rows;
    }();
    return names;
}

std::optional<UIID> UIIDFromName(std::string_view name) {
    for (const Screen& screen : kScreens) {
        if (name == screen.name) return screen.id;
    }
    return std::nullopt;
}

std::string_view UIIDTemplateName(UIID id) {
    for (const Screen& screen : kScreens) {
        if (screen.id == id) return screen.templateName;
    }
    // An id outside the list, such as 7, gives the same empty name as a screen without a template.
    return "";
}

}  // namespace korvanta
