/*
 * Plays the game by itself, turning what the screen and board show into taps and drags. A frame
 * goes first to a drag still being played, then to a running video or tutorial, and only after
 * those may a decision be made, one every kThinkPeriod. A decision asks its helpers in a fixed
 * order and ends at the first one that returns true, which means it has acted or wants the game
 * left alone. The order of the calls is therefore the bot's list of priorities.
 */
#include "game/autoplay_bot.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "ads/ads_manager.h"
#include "ads/reward_video_screen.h"
#include "board/base_gun.h"
#include "board/board.h"
#include "combat/cell.h"
#include "board/gun_package_manager.h"
#include "board/way_cell.h"
#include "flow/game_manager.h"
#include "flow/spawner.h"
#include "platform/button.h"
#include "platform/frame_clock.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/transform.h"
#include "platform/ui_events.h"
#include "profile/player_profile.h"
#include "profile/profile_manager.h"
#include "ui/gui_manager.h"
#include "ui/panel_ingame.h"
#include "ui/ui_canvas.h"
#include "foundation/wave_rules.h"

namespace korvanta {

namespace {

// Popup buttons by what a player wants from them, the most wanted first, matched against
// the words of a button's name ("ButtonClaimX2" has the words button, claim, x2).
constexpr std::array<std::string_view, 12> kWantedButtons{"claim", "collect", "upgrade", "fight", "get", "ok",
                                                          "accept", "continue", "next", "open", "buy", "yes"};
constexpr std::array<std::string_view, 6> kClosingButtons{"close", "back", "later", "skip", "exit", "no"};
// Taken only when the bot's video habit wants the popup's video.
constexpr std::array<std::string_view, 1> kVideoButtons{"watch"};

// A word starts at the first letter or digit, after a separator, or at a capital that follows a
// non-capital. Runs of capitals stay whole, so "OK" gives ok. At index 0 the list is still empty,
// which keeps name[i - 1] from being read.
std::vector<std::string> Words(std::string_view name) {
    std::vector<std::string> words;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (!std::isalnum(c)) continue;
        const bool starts = words.empty() || !std::isalnum(static_cast<unsigned char>(name[i - 1])) ||
                            (std::isupper(c) && !std::isupper(static_cast<unsigned char>(name[i - 1])));
        if (starts) words.emplace_back();
        words.back().push_back(static_cast<char>(std::tolower(c)));
    }
    return words;
}

// Where in the list a word of the name first appears; the list's size when none does.
template <std::size_t N>
std::size_t Rank(const std::array<std::string_view, N>& list, const std::vector<std::string>& words) {
    // The list's order decides, not the order of the words in the name: for "ButtonOkClaim" claim
    // at 0 beats ok at 5.
    for (std::size_t i = 0; i < N; ++i) {
        if (std::find(words.begin(), words.end(), list[i]) != words.end()) return i;
    }
    return N;
}

bool IsShown(const GameObject* object) { return object != nullptr && object->IsActiveInHierarchy(); }

bool IsUsable(const Button* button) {
    return button != nullptr && IsShown(&button->gameObject()) && button->IsInteractableInHierarchy();
}

PlayerProfile* Profile() { return ProfileManager::MyProfile(); }

// A boss wave is under way.
bool IsBossFight() {
    const GameManager* game = GameManager::Instance();
    const Spawner* spawner = game != nullptr ? game->m_Spawner.Get() : nullptr;
    const PlayerProfile* profile = Profile();
    return spawner != nullptr && profile != nullptr && WaveRules::IsBossWave(profile->wave) && !spawner->IsWaveDecided();
}

}  // namespace

void AutoplayBot::OnFrame() {
    // A drag takes several frames, so its remaining steps go out before anything else; a decision
    // made in between could press elsewhere while the finger is still down.
    if (m_Gestures.PlayNextStep()) return;
    // A video holds the screen until it ends.
    if (IsVideoPlaying()) return;
    if (m_TutorialFollower.OnFrame()) return;
    const float dt = FrameClock::Instance().DeltaTime();
    // Grows only on frames that get this far, so a popup's age stands still while a drag, a video
    // or the tutorial has the frame.
    m_PopupTime += dt;
    m_ThinkTime -= dt;
    if (m_ThinkTime > 0.0f) return;
    m_ThinkTime = kThinkPeriod;
    Think();
}

void AutoplayBot::Think() {
    // A popup the game raised comes once the fingers rest: with nothing else on screen to
    // answer, the bot lets it come.
    const GUIManager* gui = GUIManager::Instance();
    if (gui != nullptr && gui->IsPopupWaiting() && gui->GetCurrentPopup() == nullptr) return;
    // The route comes before the popup answer because its own screens are popups too: asked first,
    // AnswerPopup would press buttons on a screen the route is working through. With another popup
    // on top the route steps aside and AnswerPopup gets it.
    if (FollowUpgrade() || AnswerPopup()) return;
    // Every other free moment goes to the big gun, and every one while a boss walks: the
    // player's other hand keeps tapping.
    m_FireTurn = !m_FireTurn || IsBossFight();
    // Without a boss the flag flips on each free think: fire, other work, fire. During a boss wave
    // it stays true, so the steps below wait until the wave is decided.
    if (m_FireTurn) {
        FireBigGun();
        return;
    }
    if (FightBoss() || MergePieces() || FillGunPoints()) return;
    // Gold goes to the plan's level-ups first; packages take what it cannot spend yet.
    if ((m_Upgrades.Start(kThinkPeriod, m_Videos.IsRested()) && FollowUpgrade()) || BuyPackage()) return;
    FireBigGun();
}

// ---- popups ----

bool AutoplayBot::AnswerPopup() {
    const GUIManager* gui = GUIManager::Instance();
    UICanvas* popup = gui != nullptr ? gui->GetCurrentPopup() : nullptr;
    if (popup == nullptr || !IsShown(&popup->gameObject())) {
        // Forgetting the popup makes the same one count as new when it returns, with a full settle
        // time and no presses.
        m_Popup.Reset();
        m_PopupStreak = 0.0f;
        return false;
    }
    // Counts across different popups, since only a think that finds none clears it; a chain of
    // short popups uses up one shared kPopupPatience.
    m_PopupStreak += kThinkPeriod;
    if (m_Popup.Get() != popup) {
        m_Popup = popup;
        m_PopupTime = 0.0f;
        m_PopupPresses = 0;
    }
    // A new popup and each press both set m_PopupTime to zero, so this wait covers the opening and
    // also keeps presses at least 0.6 seconds apart. Returning true keeps the board untouched
    // meanwhile.
    if (m_PopupTime < kPopupSettle) return true;
    // Popups that lead to one another (an upgrade screen opening the next) are left once
    // they have held the game long enough.
    const bool leave = m_PopupPresses >= kPressesPerPopup || m_PopupStreak > kPopupPatience;
    const bool watch = m_Videos.MayWatch(popup->ID());
    // A video still loading is waited for, as long as the popup may hold the game.
    if (watch && !leave && HasLoadingVideo(*popup)) return true;
    const Button* button = PickPopupButton(*popup, leave, watch);
    // A popup with no way out but forward (the map card) is answered forward.
    if (button == nullptr && leave) button = PickPopupButton(*popup, false, false);
    if (button != nullptr && TapButton(button)) {
        if (Rank(kVideoButtons, Words(button->gameObject().name())) < kVideoButtons.size()) m_Videos.Watched();
        ++m_PopupPresses;
        m_PopupTime = 0.0f;
    } else {
        // Nothing could be tapped, so the back key is tried; the timer reset gives the popup
        // another settle time before the next attempt.
        Input::Instance().PressBack();
        m_PopupTime = 0.0f;
    }
    return true;
}

const Button* AutoplayBot::PickPopupButton(const UICanvas& popup, bool closeOnly, bool watch) {
    const Button* best = nullptr;
    std::size_t bestRank = kWantedButtons.size() + kClosingButtons.size() + 1;
    for (const Button* button : popup.gameObject().GetComponentsInChildren<Button>()) {
        Vec2 screen;
        if (!IsUsable(button) || !ButtonScreenPoint(*button, screen)) continue;
        const std::vector<std::string> name = Words(button->gameObject().name());
        // A video button never competes by rank: it is returned at once when a video is wanted and
        // skipped otherwise, even if its name also holds a word such as claim.
        if (Rank(kVideoButtons, name) < kVideoButtons.size()) {
            if (watch && !closeOnly) return button;
            continue;
        }
        const std::size_t closing = Rank(kClosingButtons, name);
        // Closing words rank after the wanted ones: claim gets 0, yes 11, close 12 and no 17. They
        // are looked up first, so a name with both kinds of word counts as closing. A name in
        // neither list gets 12, unless closeOnly drops it.
        std::size_t rank = kWantedButtons.size() + closing;
        if (!closeOnly && closing == kClosingButtons.size()) rank = Rank(kWantedButtons, name);
        if (closeOnly && closing == kClosingButtons.size()) continue;
        if (rank < bestRank) {
            best = button;
            bestRank = rank;
        }
    }
    return best;
}

bool AutoplayBot::HasLoadingVideo(const UICanvas& popup) {
    for (const Button* button : popup.gameObject().GetComponentsInChildren<Button>()) {
        // Shown but not interactable is taken as still loading; a hidden video button does not
        // hold the bot up.
        if (Rank(kVideoButtons, Words(button->gameObject().name())) < kVideoButtons.size() && IsShown(&button->gameObject()) &&
            !button->IsInteractableInHierarchy()) {
            return true;
        }
    }
    return false;
}

// ---- the board ----

std::vector<BaseGun*> AutoplayBot::PiecesOnBoard(const GunPackageManager& manager) {
    // The pointers are plain ones for the current think; pieces can merge or go away later, so
    // callers collect them anew.
    std::vector<BaseGun*> pieces;
    for (const auto* list : {&manager.m_GunPackages, &manager.m_Guns}) {
        for (const Ref<BaseGun>& ref : *list) {
            BaseGun* piece = ref.Get();
            if (piece != nullptr && !piece->IsDeactive() && piece->IsReady() && piece->GetCurrentCell() != nullptr) {
                pieces.push_back(piece);
            }
        }
    }
    return pieces;
}

bool AutoplayBot::IsOnGunPoint(const BaseGun& piece) {
    const Cell* cell = piece.GetCurrentCell();
    return cell != nullptr && cell->IsGunPoint();
}

bool AutoplayBot::MergePieces() {
    const GunPackageManager* manager = GunPackageManager::Instance();
    if (manager == nullptr) return false;
    const std::vector<BaseGun*> pieces = PiecesOnBoard(*manager);
    BaseGun* stays = nullptr;
    BaseGun* goes = nullptr;
    // Tries each pair once and keeps the mergeable one of the highest level; on equal levels the
    // first found stays chosen.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        for (std::size_t j = i + 1; j < pieces.size(); ++j) {
            BaseGun* a = pieces[i];
            BaseGun* b = pieces[j];
            if (!GunPackageManager::IsGoodToMergeGun(*a, *b)) continue;
            if (stays != nullptr && a->GetLevel() <= stays->GetLevel()) continue;
            // The piece lying there stays: keep the one on a gun point firing.
            const bool bFires = IsOnGunPoint(*b) && !IsOnGunPoint(*a);
            // Only when b alone stands on a gun point does b stay; otherwise a does, and the other
            // piece is dragged to it.
            stays = bFires ? b : a;
            goes = bFires ? a : b;
        }
    }
    if (stays == nullptr) return false;
    QueueDrag(goes->transform().Position(), stays->transform().Position());
    return true;
}

bool AutoplayBot::FillGunPoints() {
    const Board* board = m_Board.Get();
    const GunPackageManager* manager = GunPackageManager::Instance();
    if (board == nullptr || manager == nullptr) return false;
    // Holds the highest piece off the gun points, taken from either list, so it can be a gun as
    // well as a package.
    BaseGun* strongestPackage = nullptr;
    BaseGun* weakestGun = nullptr;
    for (BaseGun* piece : PiecesOnBoard(*manager)) {
        if (!IsOnGunPoint(*piece)) {
            if (strongestPackage == nullptr || piece->GetLevel() > strongestPackage->GetLevel()) strongestPackage = piece;
        } else if (weakestGun == nullptr || piece->GetLevel() < weakestGun->GetLevel()) {
            weakestGun = piece;
        }
    }
    if (strongestPackage == nullptr) return false;
    for (const Ref<Cell>& ref : board->m_GunPointCells) {
        if (const Cell* cell = ref.Get(); cell != nullptr && cell->IsGoodToTake()) {
            QueueDrag(strongestPackage->transform().Position(), cell->transform().Position());
            return true;
        }
    }
    // Only a strictly stronger piece is dragged onto the weakest gun: 5 goes onto 4, but 4 does
    // not go onto 4, which would cost a drag without gain.
    if (weakestGun == nullptr || strongestPackage->GetLevel() <= weakestGun->GetLevel()) return false;
    QueueDrag(strongestPackage->transform().Position(), weakestGun->transform().Position());
    return true;
}

// ---- the HUD ----

bool AutoplayBot::BuyPackage() {
    const PanelIngame* panel = m_Panel.Get();
    const Board* board = m_Board.Get();
    const PlayerProfile* profile = Profile();
    if (panel == nullptr || board == nullptr || profile == nullptr) return false;
    // Checked before the tap, so a lack of room or gold leaves the turn to other work.
    if (board->GetFreeWaitingCell() == nullptr || !profile->IsEnoughGold(PanelIngame::NextPackageCost())) return false;
    return TapButton(panel->m_ButtonBuyMore.Get());
}

bool AutoplayBot::FollowUpgrade() {
    UpgradeRoute::Tap tap;
    switch (m_Upgrades.Next(kThinkPeriod, tap)) {
        case UpgradeRoute::Turn::TAP:
            if (tap.video) m_Videos.Watched();
            if (tap.button == nullptr) {
                QueueTap(ScreenOfWorld(tap.world));
            } else {
                TapButton(tap.button);
            }
            // True even when TapButton could not reach the button: the step is still under way and
            // keeps the turn.
            return true;
        case UpgradeRoute::Turn::WAIT: return true;
        case UpgradeRoute::Turn::IDLE:
        case UpgradeRoute::Turn::ASIDE: break;
    }
    return false;
}

bool AutoplayBot::FightBoss() {
    const PanelIngame* panel = m_Panel.Get();
    if (panel == nullptr || !IsUsable(panel->m_ButtonFightBoss.Get())) {
        m_BossButtonTime = 0.0f;
        return false;
    }
    // Counts only the thinks that come this far, so fire turns and popups make the real wait
    // longer than kBossRetryWait. A look that finds the button unusable starts the count over.
    m_BossButtonTime += kThinkPeriod;
    if (m_BossButtonTime < kBossRetryWait) return false;
    m_BossButtonTime = 0.0f;
    return TapButton(panel->m_ButtonFightBoss.Get());
}

void AutoplayBot::FireBigGun() {
    const Board* board = m_Board.Get();
    if (board == nullptr || board->m_Ways.empty()) return;
    const WayCell* road = board->m_Ways[board->m_Ways.size() / 2].Get();
    if (road == nullptr) return;
    const Vec2 screen = ScreenOfWorld(road->transform().Position());
    // A tap over UI would land on that UI and not on the road, so the shot is skipped.
    if (!UIEvents::Instance().IsPointerOverUI(screen)) QueueTap(screen);
}

// ---- gestures ----

void AutoplayBot::QueueTap(Vec2 screen) {
    GesturePlayer::Tap(screen);
    ++m_Taps;
}

void AutoplayBot::QueueDrag(Vec2 fromWorld, Vec2 toWorld) {
    // Only the first step is played now; OnFrame plays the others on the following frames.
    m_Gestures.Drag(fromWorld, toWorld);
    ++m_Drags;
}

bool AutoplayBot::TapButton(const Button* button) {
    Vec2 screen;
    if (!IsUsable(button) || !ButtonScreenPoint(*button, screen)) return false;
    QueueTap(screen);
    return true;
}

bool AutoplayBot::IsVideoPlaying() {
    const AdsManager* ads = AdsManager::Instance();
    const RewardVideoScreen* screen = ads != nullptr ? ads->VideoScreen() : nullptr;
    return screen != nullptr && IsShown(&screen->gameObject());
}

Vec2 AutoplayBot::ScreenOfWorld(Vec2 world) { return GesturePlayer::ScreenOfWorld(world); }

bool AutoplayBot::ButtonScreenPoint(const Button& button, Vec2& screen) {
    return GesturePlayer::ButtonScreenPoint(button, screen);
}

}  // namespace korvanta
