#include "ui/gui_map.h"

#include "ui/ui_canvas.h"

namespace korvanta {

void GUIMap::Set(int id, UICanvas* canvas) { m_Screens[id] = canvas; }

bool GUIMap::Remove(int id, const UICanvas* canvas) {
    const auto it = m_Screens.find(id);
    if (it == m_Screens.end()) return false;
    // A destroyed entry (its handle reads null) goes as well.
    if (it->second.Get() != canvas && it->second.Get() != nullptr) return false;
    m_Screens.erase(it);
    return true;
}

UICanvas* GUIMap::Find(int id) const {
    const auto it = m_Screens.find(id);
    return it == m_Screens.end() ? nullptr : it->second.Get();
}

}  // namespace korvanta
