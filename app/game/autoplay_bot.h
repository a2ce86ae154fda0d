#pragma once

#include <vector>

#include "game/gesture_player.h"
#include "game/known_object.h"
#include "game/tutorial_follower.h"
#include "game/upgrade_route.h"
#include "game/video_habit.h"
#include "platform/component.h"
#include "platform/math_types.h"
#include "platform/ref.h"

namespace korvanta {

class BaseGun;
class Board;
class Button;
class PanelIngame;
class GunPackageManager;
class UICanvas;

// A player for `--autoplay`: it looks at the board and the screens like a person would and
// acts only through the same input a person has, presses, drags and releases at screen
// positions fed to Input. It answers popups, merges equal pieces, keeps the strongest
// pieces on the gun points, buys packages, follows the upgrade plan through the upgrade
// screens, fights a boss again once it has had time to grow stronger, and taps to fire the
// big gun. It watches the videos its habit lets it (--videos), and sits through each one.
class AutoplayBot : public Behaviour {
public:
    static constexpr float kThinkPeriod = 0.15f;   // seconds between decisions
    static constexpr float kPopupSettle = 0.6f;    // a popup's opening before it is answered
    static constexpr int kPressesPerPopup = 12;    // then it is closed
    static constexpr float kPopupPatience = 6.0f;  // seconds of popups in a row, then they are closed
    static constexpr float kBossRetryWait = 20.0f; // time to grow before fighting a boss again

    void OnFrame() override;

    // How many gestures of each kind it has made (for the run's report and tests).
    int Drags() const { return m_Drags; }
    int Taps() const { return m_Taps; }

private:
    void Think();
    bool AnswerPopup();
    bool MergePieces();
    bool FillGunPoints();
    bool BuyPackage();
    // The upgrade plan's taps; true while they hold the bot's hands.
    bool FollowUpgrade();
    bool FightBoss();
    void FireBigGun();

    void QueueTap(Vec2 screen);
    void QueueDrag(Vec2 fromWorld, Vec2 toWorld);
    bool TapButton(const Button* button);

    static std::vector<BaseGun*> PiecesOnBoard(const GunPackageManager& manager);
    static bool IsOnGunPoint(const BaseGun& piece);
    static Vec2 ScreenOfWorld(Vec2 world);
    // The screen point of a button's middle when a press there reaches it.
    static bool ButtonScreenPoint(const Button& button, Vec2& screen);
    // The watch button wins when watch is true; closeOnly leaves video buttons out.
    static const Button* PickPopupButton(const UICanvas& popup, bool closeOnly, bool watch);
    static bool IsVideoPlaying();
    // The popup shows a video button that cannot be pressed yet.
    static bool HasLoadingVideo(const UICanvas& popup);

    TutorialFollower m_TutorialFollower;  // a running tutorial is played first
    GesturePlayer m_Gestures;
    UpgradeRoute m_Upgrades;
    VideoHabit m_Videos = VideoHabit::FromLaunch();
    KnownObject<Board> m_Board;
    KnownObject<PanelIngame> m_Panel;
    float m_ThinkTime = 0.0f;
    Ref<UICanvas> m_Popup;
    float m_PopupTime = 0.0f;
    int m_PopupPresses = 0;
    float m_PopupStreak = 0.0f;
    float m_BossButtonTime = 0.0f;
    bool m_FireTurn = false;
    int m_Drags = 0;
    int m_Taps = 0;
};

}  // namespace korvanta
