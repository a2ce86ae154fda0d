#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/ui_id.h"

namespace korvanta {

// Every UIID with its enumerator name ("POPUP_MAP_CARD"), in number order: what templates
// and screen requests write.
const std::vector<std::pair<const char*, UIID>>& UIIDNames();
// The id of that name; nullopt for an unknown one.
std::optional<UIID> UIIDFromName(std::string_view name);
// The name under "UI/" of a screen's template, "" for a screen not made from one.
std::string_view UIIDTemplateName(UIID id);

}  // namespace korvanta
