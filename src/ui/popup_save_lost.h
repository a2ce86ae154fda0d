#pragma once

#include <string>

#include "platform/ref.h"
#include "profile/profile_manager.h"
#include "ui/ui_canvas.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class Text;

// Told once after a start whose save file could not be read: which copy was loaded in its
// place, or that a new game started while the old file is kept aside. The sentences come
// from the template; "{time}" in the first stands for when the loaded copy was saved.
class PopupSaveLost : public UICanvas {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<PopupSaveLost>& type);

    Ref<Text> m_TextMessage;
    std::string m_CopyLoaded;
    std::string m_NewGame;
    // Stands for "{time}" when the copy's save time is not known.
    std::string m_UnknownTime;

    void Setup(const ProfileManager::LoadNotice& notice);
    // The sentence for the notice ("" for none).
    std::string MessageFor(const ProfileManager::LoadNotice& notice) const;

    void OnCreated() override;
};

}  // namespace korvanta
