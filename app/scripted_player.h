#pragma once

#include "game/tutorial_follower.h"
#include "platform/engine.h"

namespace korvanta {

class BaseGun;
class Board;
class Cell;
class PopupMapCard;

// A stand-in player for headless runs. Twice a second it answers the popup on top, or else
// buys gun packages with the HUD's buy button while the gold lasts, merges equal pieces, puts
// packages on free gun points and, held before a boss, fights it again two waves later; every
// few seconds it opens the gun cards and ranks up, levels up or prestiges every gun kind it
// can, then levels up the big gun where a kind waits for the big gun's level, a tap a
// frame. It
// plays through the game controller and the screens, so a run stays deterministic; a
// running tutorial it plays first, through taps and drags as a person would.
class ScriptedPlayer : public FrameSystem {
public:
    static constexpr float kThinkRate = 0.5f;

    ScriptedPlayer();
    ~ScriptedPlayer() override;
    void RunPhase(FramePhase phase) override;

private:
    void Think();
    // Answers the popup on top: the move to the next map forward (GoOn), any other closed
    // as its close button does; false when none is open.
    bool CloseTopPopup() const;
    static void GoOn(PopupMapCard& card);
    void BuyPackages() const;
    // Moves one waiting package onto a gun point or an equal piece; false when none moves.
    bool PlaceOnePackage(const Board& board) const;

    enum class Upgrading { NONE, GUN_CARDS, BIG_GUN };
    // One tap of the upgrade screen it opened; the screen closes when nothing more is bought.
    void UpgradeStep();
    void StartUpgrades();

    TutorialFollower m_TutorialFollower;
    Upgrading m_Upgrading = Upgrading::NONE;
    int m_ThoughtsToUpgrade = 0;
    int m_BigGunGoal = 0;  // the big-gun level that raises the kinds' level cap next
    double m_NextThink = 0.0;
    int m_HeldSince = -1;  // the outcome count when the boss hold began
};

}  // namespace korvanta
