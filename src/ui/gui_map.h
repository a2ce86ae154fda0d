#pragma once

#include <map>

#include "platform/ref.h"

namespace korvanta {

class UICanvas;

// The screens known to the screen manager, by their integer id.
class GUIMap {
public:
    // Puts canvas under id, replacing whatever was there.
    void Set(int id, UICanvas* canvas);
    // Takes canvas off its id; false when the id held another screen or nothing. A screen
    // that was replaced under its id never takes its successor away.
    bool Remove(int id, const UICanvas* canvas);
    // The live screen under id, nullptr when there is none or it has been destroyed.
    UICanvas* Find(int id) const;
    void Clear() { m_Screens.clear(); }

private:
    std::map<int, Ref<UICanvas>> m_Screens;
};

}  // namespace korvanta
