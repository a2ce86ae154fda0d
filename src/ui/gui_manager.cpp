/*
 * Finds, creates, shows and hides screens, and keeps the lists of the open ones. Lookups by id end
 * in GetUICanvasByID(int), which falls back from m_GUIMap to a named child of the main canvas and
 * then to a template. The ShowUIPopup forms meet in the one that takes a pointer and a position,
 * which keeps m_CurrentOpenedPopup up to date. Screen requests enter at HandleScreenRequest and
 * are shown at once by ShowNow or queued in m_GamePopups, which OnFrame drives and which calls
 * back into ShowRaised. New screens need the main canvas as parent, so OnCreated looks for it
 * before placing the panel.
 */
#include "ui/gui_manager.h"

#include <algorithm>
#include <utility>

#include "foundation/screen_request.h"
#include "foundation/screen_requests.h"
#include "foundation/event_manager.h"
#include "foundation/game_event_queue.h"
#include "foundation/game_events.h"
#include "platform/button.h"
#include "platform/component_registry.h"
#include "platform/frame_clock.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/launch_options.h"
#include "platform/log.h"
#include "platform/process_state.h"
#include "platform/resources.h"
#include "platform/screen.h"
#include "platform/tweens.h"
#include "profile/profile_manager.h"
#include "ui/panel_ingame.h"
#include "ui/popup_save_lost.h"
#include "ui/ui_canvas.h"
#include "ui/ui_earning_gold_fx.h"
#include "ui/ui_id_names.h"

namespace korvanta {

GUIManager* GUIManager::s_Instance = nullptr;

namespace {

// The comma expression yields true just so that the registration can run as the initialiser of a
// constant, during static initialisation.
const bool kResetRegistered = (RegisterProcessReset([] { GUIManager::ResetForTests(); }), true);

constexpr float kTallScreenRatio = 2.1f;
constexpr const char* kMainCanvasName = "MainCanvas";
constexpr const char* kPanelName = "PanelIngame";

}  // namespace

// ---- creation ----

void GUIManager::OnCreated() {
    s_Instance = this;
    GameObject::DontDestroyOnLoad(&gameObject());
    FindMainCanvas();
    if (!m_MainCanvas) Log::Warn("GUIManager: no object named MainCanvas; screens have nowhere to go");
    // Height over width: 2400 by 1080 gives 2.22 and shifts screens by -50, while 1920 by 1080
    // gives 1.78 and leaves the offset at 0.
    if (Screen::Height() / Screen::Width() > kTallScreenRatio) m_OffsetTop = kTallScreenOffset;
    m_CenterPos = {0.0f, m_OffsetTop};
    // The floating gold over every killed enemy: what the kill paid.
    GameEventQueue::Main().Listen<EnemyKilled>(GameStage::SHOW, *this, [this](const EnemyKilled& kill) {
        // A manager that a newer one has replaced stays quiet; otherwise both would show gold for
        // the same kill.
        if (Instance() == this) UIEarningGoldFx::ShowKill(kill);
    });
    // The handler looks the manager up on each request instead of capturing this, so it reaches
    // whichever manager is current and answers false when there is none.
    ScreenRequests::SetHandler([](const ScreenRequest& request) {
        GUIManager* manager = Instance();
        return manager != nullptr && manager->HandleScreenRequest(request);
    });
    PlacePanel();
    EventManager::StartListening(GameEvent::kSaveFailed, EventListener::Bind(this, &GUIManager::ShowSaveError));
}

void GUIManager::OnDestroyed() {
    EventManager::StopListening(GameEvent::kSaveFailed, EventListener::Bind(this, &GUIManager::ShowSaveError));
}

// A window tells the player; a headless run says so in its exit code.
void GUIManager::ShowSaveError() {
    if (!LaunchOptions::Current().headless) ShowUIPopup(UIID::POPUP_SAVE_ERROR, false);
}

// The notice is marked as shown only after the popup went up. If the popup cannot be had, the
// notice stays untold and a later call can try again.
void GUIManager::ShowLoadNotice() {
    ProfileManager* profiles = ProfileManager::Instance();
    if (profiles == nullptr || profiles->IsLoadNoticeTold() ||
        profiles->GetLoadNotice().kind == ProfileManager::LoadNotice::Kind::NONE) {
        return;
    }
    auto* popup = dynamic_cast<PopupSaveLost*>(GetUICanvasByID(UIID::POPUP_SAVE_LOST));
    if (popup == nullptr) return;
    popup->Setup(profiles->GetLoadNotice());
    ShowUIPopup(popup, false);
    profiles->LoadNoticeShown();
}

void GUIManager::PlacePanel() {
    if (m_PanelTemplate == nullptr || !m_MainCanvas || FindObject(m_MainCanvas.Get(), kPanelName) != nullptr) return;
    // The name is what GetUICanvasByID searches for under the main canvas when the panel is not in
    // m_GUIMap.
    if (GameObject* panel = GameObject::Instantiate(m_PanelTemplate, &m_MainCanvas->transform())) panel->SetName(kPanelName);
}

PanelIngame* GUIManager::GetPanelIngame() {
    // Only a found panel is kept: after a failed lookup, or once the kept one is gone, the next
    // call searches again.
    if (!m_PanelIngame) m_PanelIngame = dynamic_cast<PanelIngame*>(GetUICanvasByID(UIID::PANEL_INGAME));
    return m_PanelIngame.Get();
}

bool GUIManager::HandleScreenRequest(const ScreenRequest& request) {
    // The screen is checked before queueing, so the caller learns at once that a target has no
    // screen instead of the request failing when its turn comes.
    if (request.turn) return HasScreenFor(request) && m_GamePopups.Add(request);
    return ShowNow(request);
}

// The lookup may create the popup from its template, so a queued popup can exist before it is
// shown. For a target that is not a popup id this only checks that the panel is there, not that it
// knows the call.
bool GUIManager::HasScreenFor(const ScreenRequest& request) {
    const std::optional<UIID> id = UIIDFromName(request.target);
    return id && *id != UIID::PANEL_INGAME ? GetUICanvasByID(*id) != nullptr : GetPanelIngame() != nullptr;
}

UICanvas* GUIManager::ShowRaised(const ScreenRequest& request) {
    if (!ShowNow(request)) return nullptr;
    const std::optional<UIID> id = UIIDFromName(request.target);
    // The queue watches the returned canvas to learn when the turn ends. A panel call names no
    // popup, so whatever popup is on top after the call is taken as the one it opened.
    return id ? GetUICanvasByID(*id) : GetCurrentPopup();
}

bool GUIManager::ShowNow(const ScreenRequest& request) {
    if (const std::optional<UIID> id = UIIDFromName(request.target); id && *id != UIID::PANEL_INGAME) {
        UICanvas* popup = GetUICanvasByID(*id);
        if (popup == nullptr) return false;
        // The popup gets the request before it is shown, so it can set itself up first.
        popup->OnScreenRequest(request);
        ShowUIPopup(popup, request.closePrevious);
        return true;
    }
    PanelIngame* panel = GetPanelIngame();
    return panel != nullptr && panel->HandleRequest(request);
}

void GUIManager::OnFirstFrame() { ShowUIPanel(UIID::PANEL_INGAME); }

GUIManager::~GUIManager() {
    // A manager that was replaced must leave the pointer and the request handler to its successor.
    if (s_Instance != this) return;
    s_Instance = nullptr;
    ScreenRequests::SetHandler(nullptr);
}

GameObject* GUIManager::FindMainCanvas() {
    m_MainCanvas = GameObject::Find(kMainCanvasName);
    return m_MainCanvas.Get();
}

// ---- registry ----

void GUIManager::RegisterUI(UICanvas* uicanvas) {
    if (uicanvas != nullptr) m_GUIMap.Set(static_cast<int>(uicanvas->m_ID), uicanvas);
}

bool GUIManager::RemoveUICanvas(UICanvas* uicanvas) {
    return uicanvas != nullptr && m_GUIMap.Remove(static_cast<int>(uicanvas->m_ID), uicanvas);
}

// The in-game panel alone has a name here, so for popups GetUICanvasByID skips the search under
// the main canvas.
std::string GUIManager::GetUIName(UIID uiid) { return uiid == UIID::PANEL_INGAME ? kPanelName : ""; }

std::string_view GUIManager::GetTemplateName(int uid) {
    return UIIDTemplateName(static_cast<UIID>(uid));
}

GameObject* GUIManager::FindObject(GameObject* parent, std::string_view name) {
    return parent == nullptr ? nullptr : parent->FindChild(name);
}

UICanvas* GUIManager::GetUICanvasByID(UIID uid) { return GetUICanvasByID(static_cast<int>(uid)); }

UICanvas* GUIManager::GetUICanvasByID(int uid) {
    if (UICanvas* known = m_GUIMap.Find(uid)) return known;
    const std::string name = GetUIName(static_cast<UIID>(uid));
    if (!name.empty()) {
        if (GameObject* standing = FindObject(m_MainCanvas.Get(), name)) {
            // Looking up a panel found this way also switches it on, even if the caller only
            // wanted the pointer.
            standing->SetActive(true);
            return standing->GetComponent<UICanvas>();
        }
    }
    return CreateFromTemplate(uid);
}

// The new screen is not entered in m_GUIMap here. Until RegisterUI is called with it, another
// lookup of the same popup id would build a second one.
UICanvas* GUIManager::CreateFromTemplate(int uid) {
    const std::string_view templateName = GetTemplateName(uid);
    if (templateName.empty() || !m_MainCanvas) return nullptr;
    const std::string path = "UI/" + std::string(templateName);
    const ObjectTemplate* tmpl = Resources::Instance().LoadTemplate(path);
    if (tmpl == nullptr) return nullptr;  // the loader has logged why
    Transform& parent = m_MainCanvas->transform();
    GameObject* instance = GameObject::Instantiate(tmpl, parent.Position(), 0.0f, &parent);
    if (instance == nullptr) return nullptr;
    instance->transform().SetLocalPosition({0.0f, 0.0f});
    instance->transform().SetLocalScale({1.0f, 1.0f});
    UICanvas* screen = instance->GetComponent<UICanvas>();
    if (screen == nullptr) {
        Log::Warn(path + ": the template's root has no screen component; it is not used");
        // Without this the unusable instance would stay under the main canvas.
        GameObject::Destroy(instance);
    }
    return screen;
}

// ---- panels ----

void GUIManager::ShowUIPanel(UIID id) { ShowUIPanel(GetUICanvasByID(id)); }

void GUIManager::ShowUIPanel(UIID id, Vec2 position) { ShowUIPanel(GetUICanvasByID(id), position, false); }

void GUIManager::ShowUIPanel(UICanvas* panel) {
    ShowUIPanel(panel, m_MainCanvas ? m_MainCanvas->transform().Position() : Vec2{}, false);
}

void GUIManager::ShowUIPanel(UICanvas* panel, Vec2 /*position*/, bool /*isLocalPositon*/) {
    if (panel == nullptr) return;
    panel->gameObject().SetActive(true);
    panel->SetLocalPosition({0.0f, m_OffsetTop});
    // Showing a panel that is already open moves it back into place without listing it twice.
    if (!Contains(m_CurrentOpenPanel, panel)) m_CurrentOpenPanel.emplace_back(panel);
}

void GUIManager::HideUIPanel(UIID id) { HideUIPanel(GetUICanvasByID(id)); }

void GUIManager::HideUIPanel(UICanvas* panel) {
    if (panel == nullptr) return;
    panel->gameObject().SetActive(false);
    panel->SetPosition(ParkPosition());
    Erase(m_CurrentOpenPanel, panel);
}

// With the main canvas at (2, 0) the parking place is (-12, 0); without a canvas it is counted
// from the origin.
Vec2 GUIManager::ParkPosition() const {
    return (m_MainCanvas ? m_MainCanvas->transform().Position() : Vec2{}) + kParkOffset;
}

// ---- popups ----

void GUIManager::ShowUIPopup(UICanvas* popup, bool isClosePrevious) {
    ShowUIPopup(popup, m_CenterPos, isClosePrevious);
    EventManager::TriggerEvent(GameEvent::kPopupOpen);
}

// Unlike the pointer form with the same flag, this one does not raise kPopupOpen.
void GUIManager::ShowUIPopup(UIID id, bool isClosePrevious) {
    ShowUIPopup(GetUICanvasByID(id), m_CenterPos, isClosePrevious);
}

void GUIManager::ShowUIPopup(UIID id, Vec2 position) { ShowUIPopup(GetUICanvasByID(id), position, true); }

// With A and B open and B on top, showing C with isClosePreviousPopup hides B. The list becomes A,
// C if B has IsAutoRemove set, else A, B, C, so that B can come back when C closes.
void GUIManager::ShowUIPopup(UICanvas* popup, Vec2 position, bool isClosePreviousPopup) {
    if (popup == nullptr) return;
    if (!m_CurrentOpenedPopup.empty() && isClosePreviousPopup) {
        if (UICanvas* previous = m_CurrentOpenedPopup.back().Get()) {
            // The last argument is false so that hiding the old top does not bring up the popup
            // below it just before the new one appears.
            HideUIPopup(previous, previous->IsAutoRemove, false);
            // A popup shown again while on top is hidden and shown once more, but it does not
            // count as covered by itself.
            if (previous != popup) previous->OnCovered();
        }
    }
    popup->ShowPopup();
    popup->SetLocalPosition(position);
    // A popup already listed keeps its place and is not moved to the top; HideUIPopupAndOpenOther
    // takes it out first for that reason.
    if (!Contains(m_CurrentOpenedPopup, popup)) {
        m_CurrentOpenedPopup.emplace_back(popup);
        CleanOpenPopup();
    }
}

// With both flags false the popup is hidden but stays in the open list, which is how a covered
// popup keeps its place.
void GUIManager::HideUIPopup(UICanvas* popup, bool isClosed, bool isOpenPrevious) {
    if (popup == nullptr) return;
    popup->HidePopup();
    if ((isClosed || isOpenPrevious) && Contains(m_CurrentOpenedPopup, popup)) {
        Erase(m_CurrentOpenedPopup, popup);
        CleanOpenPopup();
    }
    if (isOpenPrevious && !m_CurrentOpenedPopup.empty()) {
        // The popup below is now the last entry, so ShowUIPopup(below, true) hides it first and
        // then shows it. Listeners therefore get kPopupClose and kPopupOpen for it before the
        // kPopupClose at the end of this call.
        if (UICanvas* below = m_CurrentOpenedPopup.back().Get()) ShowUIPopup(below, true);
    }
    EventManager::TriggerEvent(GameEvent::kPopupClose);
}

void GUIManager::HideUIPopup(UIID id, bool isClosed) { HideUIPopup(GetUICanvasByID(id), isClosed, true); }

// Switches the object off directly: HidePopup is not called, kPopupClose is not raised and the
// popup below is not shown again.
void GUIManager::HideUIPopupImmediate(UICanvas* popup) {
    if (popup == nullptr) return;
    popup->gameObject().SetActive(false);
    RemoveOpenedCanvas(popup);
}

void GUIManager::HideUIPopupAndOpenOther(UICanvas* popup1, UICanvas* popup2) {
    if (popup1 != nullptr) {
        popup1->HidePopup();
        RemoveOpenedCanvas(popup1);
    }
    // Taken out so that ShowUIPopup appends it at the end, on top; left in, it would keep its old,
    // lower place.
    RemoveOpenedCanvas(popup2);
    ShowUIPopup(popup2, true);
}

// Like HideUIPopupImmediate, this skips HidePopup and kPopupClose, so code that relies on either
// does not hear of it.
void GUIManager::HideAllUIPopup() {
    const Vec2 park = ParkPosition();
    for (const Ref<UICanvas>& entry : m_CurrentOpenedPopup) {
        if (UICanvas* popup = entry.Get()) {
            popup->gameObject().SetActive(false);
            popup->SetPosition(park);
        }
    }
    m_CurrentOpenedPopup.clear();
}

// Needs both popups, and does nothing if one is null. It slides them past each other without
// editing the open list itself.
void GUIManager::SwitchPopup(UICanvas* popupIn, UICanvas* popupOut, bool IsSwitchRightToCenter) {
    if (popupIn == nullptr || popupOut == nullptr) return;
    popupIn->ShowPopupToSwitch();
    if (IsSwitchRightToCenter) {
        popupIn->MoveRightToCenter();
        popupOut->MoveCenterToLeft();
    } else {
        popupIn->MoveLeftToCenter();
        popupOut->MoveCenterToRight();
    }
}

void GUIManager::ShowPreviousPopup() {
    // This shows the last entry of the list again, so it suits a top popup that was hidden but
    // left in the list.
    if (UICanvas* top = GetCurrentPopup()) ShowUIPopup(top, true);
}

// Also nullptr when the last entry refers to a popup that no longer exists; CleanOpenPopup drops
// such entries.
UICanvas* GUIManager::GetCurrentPopup() const {
    return m_CurrentOpenedPopup.empty() ? nullptr : m_CurrentOpenedPopup.back().Get();
}

// ---- the open lists ----

std::vector<UICanvas*> GUIManager::CurrentOpenedPopup() const {
    // The result is a copy, so popups opened or closed later do not change it, and entries whose
    // popup is gone are left out.
    std::vector<UICanvas*> out;
    for (const Ref<UICanvas>& entry : m_CurrentOpenedPopup) {
        if (UICanvas* popup = entry.Get()) out.push_back(popup);
    }
    return out;
}

void GUIManager::SetCurrentOpenedPopup(const std::vector<UICanvas*>& popups) {
    m_CurrentOpenedPopup.assign(popups.begin(), popups.end());
}

std::vector<UICanvas*> GUIManager::CurrentOpenPanel() const {
    std::vector<UICanvas*> out;
    for (const Ref<UICanvas>& entry : m_CurrentOpenPanel) {
        if (UICanvas* panel = entry.Get()) out.push_back(panel);
    }
    return out;
}

void GUIManager::AddOpenedCanvas(UICanvas* c) {
    if (c != nullptr && !Contains(m_CurrentOpenedPopup, c)) m_CurrentOpenedPopup.emplace_back(c);
    CleanOpenPopup();
}

void GUIManager::RemoveOpenedCanvas(UICanvas* c) {
    Erase(m_CurrentOpenedPopup, c);
    CleanOpenPopup();
}

void GUIManager::CleanOpenPopup() { Purge(m_CurrentOpenedPopup); }

void GUIManager::Purge(std::vector<Ref<UICanvas>>& list) {
    // An object whose destruction has begun can still be reached through its Ref, so it is tested
    // for separately.
    std::erase_if(list, [](const Ref<UICanvas>& entry) { return !entry || entry->IsDestroying(); });
}

bool GUIManager::Contains(const std::vector<Ref<UICanvas>>& list, const UICanvas* c) {
    // Null is refused first, because an entry whose popup is gone also yields nullptr and would
    // match it.
    return c != nullptr && std::any_of(list.begin(), list.end(), [c](const Ref<UICanvas>& e) { return e.Get() == c; });
}

void GUIManager::Erase(std::vector<Ref<UICanvas>>& list, const UICanvas* c) {
    if (c == nullptr) return;
    std::erase_if(list, [c](const Ref<UICanvas>& e) { return e.Get() == c; });
}

// ---- buttons, loading, back key ----

void GUIManager::AddClickEvent(Button* _bt, std::function<void()> _callback, bool _isFlip) {
    if (_bt == nullptr) return;
    // The sign of the x scale carries the mirroring: a flipped button goes to (-0.9, 0.9) and back
    // to (-1, 1). A positive x would turn it round on the first press.
    const float tx = _isFlip ? -1.0f : 1.0f;
    // Held as a Ref because the button may be destroyed between the click and the end of the
    // squeeze.
    Ref<GameObject> target = &_bt->gameObject();
    _bt->AddListener([target, tx, callback = std::move(_callback)] {
        if (!target) return;
        Tweens::Instance()
            .Scale(*target.Get(), {kPressScale * tx, kPressScale}, kPressSeconds)
            .OnComplete([target, tx, callback] {
                // The spring back only starts here, and the callback follows at once: it runs when
                // the squeeze ends, not when the button is back at full size.
                if (target) Tweens::Instance().Scale(*target.Get(), {tx, 1.0f}, kPressSeconds);
                if (callback) callback();
            });
    });
}

void GUIManager::ShowLoading(bool isShow) {
    if (m_PopupLoading) m_PopupLoading->SetActive(isShow);
}

void GUIManager::OnFrame() {
    // Runs before the back key is looked at, so holding that key back does not stall the queue,
    // and a popup shown in this frame is already the top one for it.
    m_GamePopups.Update(*this, FrameClock::Instance().DeltaTime());
    if (!Input::Instance().BackPressed() || IsHoldBackkey) return;
    UICanvas* top = GetCurrentPopup();
    // Only the top popup is asked: one with IsAvoidBackKey set swallows the key, and the popups
    // below it do not get it.
    if (top != nullptr && !top->IsAvoidBackKey) top->OnBack();
}

void GUIManager::Describe(ComponentTypeBuilder<GUIManager>& type) {
    type.Field("m_PopupLoading", &GUIManager::m_PopupLoading)
        .Field("m_PanelTemplate", &GUIManager::m_PanelTemplate);
}

}  // namespace korvanta
