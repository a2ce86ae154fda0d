#pragma once

#include "platform/ref.h"
#include "ui/mini_pool.h"
#include "foundation/screen_request.h"
#include "ui/ui_canvas.h"
#include "ui/ui_gun_selector.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class GameObject;
class ObjectTemplate;
class UIGunDetail;

// Every gun of the game as a tile, and the selected one in the detail panel. Opening it
// selects the first tile.
class PopupGunCard : public UICanvas {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<PopupGunCard>& type);
    // Where the selection marker sits from its tile, in world units.
    static constexpr Vec2 kSelectorOffset{0.0f, -0.05f};

    Ref<UIGunDetail> m_UIGunDetail;
    Ref<UIGunSelector> m_CurrentGunSelector;
    MiniPool<UIGunSelector> m_UIGunSelectorPool;

    void Setup();
    void OnSelect(UIGunSelector* uiGunSelector);
    // Cards came (a box): the tiles and the selected gun show the new counts and locks,
    // whether the screen is up or waits under another.
    void Refresh();

    // Opening selects the first tile; while up, the HUD's gun-card button is raised.
    void OnCreated() override;
    void OnDestroyed() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    // Tells the tutorial that the gun cards are up.
    void OnOpened() override;
    // Refused while the upgrade tutorial waits for a level-up in here.
    void OnClose() override;

    // Set up from the game flow's request (the gun list).
    void OnScreenRequest(const ScreenRequest& request) override;

private:
    // Set by the template only.
    const ObjectTemplate* m_UIGunSelectorTemplate = nullptr;
    Ref<GameObject> m_UIGunSelectorParent;
    Ref<GameObject> m_SelectorPoint;
};

}  // namespace korvanta
