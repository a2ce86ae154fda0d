#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/math_types.h"
#include "platform/ref.h"
#include "ui/game_popup_queue.h"
#include "ui/gui_map.h"
#include "ui/ui_id.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class Button;
class GameObject;
class ObjectTemplate;
class PanelIngame;
struct ScreenRequest;
class UICanvas;

// The one screen manager. It finds or creates screens by UIID (a popup's template is read
// from "UI/" + its template name the first time it is asked for and placed under the main
// canvas), shows and hides panels and popups, keeps the open popups in stacking order (the
// last one is on top), closes the top popup on the back key, and gives buttons their press
// feedback. It never pauses the game itself: a popup the game raises paused holds the pause
// from its request until it has closed.
class GUIManager : public Behaviour {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<GUIManager>& type);
    static constexpr float kPressScale = 0.9f;
    static constexpr float kPressSeconds = 0.05f;
    static constexpr float kTallScreenOffset = -50.0f;
    // Where hidden screens are parked, from the main canvas, in world units.
    static constexpr Vec2 kParkOffset{-14.0f, 0.0f};

    // The manager of the running game, nullptr when there is none.
    static GUIManager* Instance() { return s_Instance; }

    GUIMap m_GUIMap;
    bool IsHoldBackkey = false;
    float m_OffsetTop = 0.0f;
    Vec2 m_CenterPos{};
    Ref<GameObject> m_MainCanvas;
    Ref<GameObject> m_PopupLoading;  // template data

    // ---- registry ----
    void RegisterUI(UICanvas* uicanvas);
    bool RemoveUICanvas(UICanvas* uicanvas);
    // The screen of that id: the registered one, a child of the main canvas named after it,
    // or a new one from its template; nullptr (logged) when there is none.
    UICanvas* GetUICanvasByID(UIID uid);
    UICanvas* GetUICanvasByID(int uid);
    static std::string GetUIName(UIID uiid);
    // The name under "UI/" of a popup's template, "" for ids without one.
    static std::string_view GetTemplateName(int uid);
    static GameObject* FindObject(GameObject* parent, std::string_view name);

    // ---- panels ----
    void ShowUIPanel(UIID id);
    void ShowUIPanel(UIID id, Vec2 position);
    void ShowUIPanel(UICanvas* panel);
    // The position arguments are accepted for the callers' sake and not used.
    void ShowUIPanel(UICanvas* panel, Vec2 position, bool isLocalPositon);
    void HideUIPanel(UIID id);
    void HideUIPanel(UICanvas* panel);

    // ---- popups ----
    // Shows the popup in the middle and raises "PopupOpen". The form every caller uses.
    void ShowUIPopup(UICanvas* popup, bool isClosePrevious);
    // Tells the player once, over whatever the start opened, that the save file could not be
    // read (ProfileManager::GetLoadNotice); nothing when it was read.
    void ShowLoadNotice();
    void ShowUIPopup(UIID id, bool isClosePrevious);
    void ShowUIPopup(UIID id, Vec2 position);
    void ShowUIPopup(UICanvas* popup, Vec2 position, bool isClosePreviousPopup);
    // Hides the popup; closed or re-showing the one below, it leaves the open list. Raises
    // "PopupClose".
    void HideUIPopup(UICanvas* popup, bool isClosed, bool isOpenPrevious);
    void HideUIPopup(UIID id, bool isClosed);
    void HideUIPopupImmediate(UICanvas* popup);
    void HideUIPopupAndOpenOther(UICanvas* popup1, UICanvas* popup2);
    void HideAllUIPopup();
    void SwitchPopup(UICanvas* popupIn, UICanvas* popupOut, bool IsSwitchRightToCenter);
    void ShowPreviousPopup();
    UICanvas* GetCurrentPopup() const;

    // ---- the open lists ----
    std::vector<UICanvas*> CurrentOpenedPopup() const;
    void SetCurrentOpenedPopup(const std::vector<UICanvas*>& popups);
    std::vector<UICanvas*> CurrentOpenPanel() const;
    void AddOpenedCanvas(UICanvas* c);
    void RemoveOpenedCanvas(UICanvas* c);
    void CleanOpenPopup();
    void ClearAllOpenedPopupList() { m_CurrentOpenedPopup.clear(); }
    void ClearAllOpenedPanelList() { m_CurrentOpenPanel.clear(); }

    Vec2 GetCenterPosition() const { return m_CenterPos; }
    GameObject* GetMainCanvas() const { return m_MainCanvas.Get(); }
    GameObject* FindMainCanvas();
    // The in-game panel, looked up once; nullptr when the panel screen is of another class.
    PanelIngame* GetPanelIngame();

    // The door the game flow asks screens through (ScreenRequests): a popup by its UIID name
    // is set up with the request and shown; any other target is a call on the panel. A popup
    // the game raised on its own waits its turn (GamePopupQueue). False when the screen is
    // not there, or when a popup of that target is waiting or up already.
    bool HandleScreenRequest(const ScreenRequest& request);
    // Shows a raised popup whose turn has come; the popup it put up, nullptr when none.
    UICanvas* ShowRaised(const ScreenRequest& request);
    // A popup the game raised waits for its turn.
    bool IsPopupWaiting() const { return m_GamePopups.IsWaiting(); }

    // Adds a click handler that squeezes the button for 0.05 s, then lets it spring back
    // and runs the callback; a flipped button keeps its mirroring.
    void AddClickEvent(Button* _bt, std::function<void()> _callback, bool _isFlip);
    void ShowLoading(bool isShow);
    void HoldBackkey(bool isHold) { IsHoldBackkey = isHold; }

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;
    ~GUIManager() override;

    static void ResetForTests() { s_Instance = nullptr; }

private:
    void PlacePanel();
    void ShowSaveError();

    Vec2 ParkPosition() const;
    static void Purge(std::vector<Ref<UICanvas>>& list);
    static bool Contains(const std::vector<Ref<UICanvas>>& list, const UICanvas* c);
    static void Erase(std::vector<Ref<UICanvas>>& list, const UICanvas* c);
    UICanvas* CreateFromTemplate(int uid);
    bool ShowNow(const ScreenRequest& request);
    bool HasScreenFor(const ScreenRequest& request);

    static GUIManager* s_Instance;

    // The HUD placed under the main canvas when the manager is created, unless a panel
    // named "PanelIngame" already stands there. Set by the template only.
    const ObjectTemplate* m_PanelTemplate = nullptr;

    std::vector<Ref<UICanvas>> m_CurrentOpenedPopup;
    std::vector<Ref<UICanvas>> m_CurrentOpenPanel;
    Ref<PanelIngame> m_PanelIngame;
    GamePopupQueue m_GamePopups;
};

}  // namespace korvanta
