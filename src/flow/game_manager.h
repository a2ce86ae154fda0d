#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "foundation/big_number.h"
#include "foundation/game_pause.h"
#include "foundation/screen_request.h"
#include "platform/component.h"
#include "platform/math_types.h"
#include "platform/ref.h"
#include "services/push_notification_manager.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class BaseGun;
class Board;
class Camera;
class Cell;
class GameObject;
class GunPackageManager;
class Player;
class Spawner;
class SpriteManager;

// The game controller of the main scene. On its first frame it runs the start-up order and
// starts the first wave; it owns the game's pause, started and auto-merge flags, decides
// what follows a won or lost wave (which popup, which box, which reward offer), and offers
// the boosts and the boss fights to the screens. Popups are asked for through
// ScreenRequests: one that is not there is skipped and the game goes on as if it had been
// closed at once.
class GameManager : public Behaviour {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<GameManager>& type);
    static constexpr int kAutoMergeAfterWave = 5;
    static constexpr float kReduceBossPercentage = 30.0f;
    static constexpr int kBulletCopies = 10;

    // The controller of the scene, nullptr when there is none.
    static GameManager* Instance() { return s_Instance; }

    Ref<Board> m_Board;
    Ref<Spawner> m_Spawner;
    Ref<GunPackageManager> m_GunPackManager;
    Ref<Player> m_Player;
    PushNotificationManager m_PushNotificationManager;
    bool bStartGame = false;
    bool bAutoMach = false;

    Camera* MainCamera() const;
    void SetMainCamera(Camera* camera);

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    // Leaving the app (to the background or for good) sets the reminders again from now.
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;
    ~GameManager() override;

    // The start-up order; false (and the app asked to quit) when the configuration has an
    // empty table.
    bool Init();
    void StartGame();
    void StartNewWave();

    // The pause lives where the state machines read it. The controller's own hold (the
    // tutorial's); a popup the game shows paused holds the pause for itself while it is up.
    bool IsPauseGame() const { return GamePause::IsPaused(); }
    void PauseGame() { GamePause::Hold(this); }
    void ResumeGame() { GamePause::Release(this); }
    bool IsStartGame() const { return bStartGame; }
    bool IsAutoMatch() const { return bAutoMach; }

    void MarkLose();
    void MarkLoseBoss(float percentageHP);
    void WinWave(int level);

    void DoubleSpeed(double minute);
    void DoubleGoldEarn(double minute);
    // Only while the player is held before a boss.
    void FightBoss();
    void FightWeakerBoss();
    void ReloadBoardNextMap();
    void CheckAndLevelUpWeakerGun();

    // Drops one new package of a random owned kind onto the first free waiting slot; false
    // when none is free.
    bool SpawnGunPackageToWaitingBoard();
    BaseGun* SpawnGunPack(int gunID, int level);
    // A dropped piece takes a cell: merge, swap or place; false for any other cell.
    bool GunTakeCell(BaseGun* gun, Cell* targetCell);
    // A pooled effect at position, scale 1 and a lifetime of 1 s; nullptr without its pool.
    GameObject* PutEffect(const std::string& name, Vec2 position);
    std::string GetGameTextByID(int /*id*/) const { return {}; }

    // Why the configuration stopped the game, "" when it did not.
    static const std::string& ConfigurationError();
    // Stops the game on content it cannot start with (an empty table, a main scene that does
    // not load): one log line naming it, and the app asked to quit with the report kept.
    static void StopOnBrokenContent(const std::string& report);
    // What --autoplay starts on the first frame: the app installs its bot, which reads the
    // screens as a player does and so sits above the game.
    static void SetAutoplayStarter(std::function<void()> start) { AutoplayStarter() = std::move(start); }
    // Forgets the controller.
    static void ResetForTests();

private:
    // Opens the map card; without one the next map follows at once.
    void OpenMapCard(int level);
    // Raises a popup that holds the game paused until it has closed; without it (false) the
    // game goes straight on.
    bool PauseFor(const struct ScreenRequest& request);
    void OfferLoseReward();
    // With --autoplay, the bot that plays through the same input a person uses.
    void StartAutoplay();
    static void PreloadBullets(const SpriteManager* catalogue);
    // Until the big-gun tutorial has run, the hand waits for it and the big gun fires only on taps.
    void LockForBigGunTutorial() const;

    static std::function<void()>& AutoplayStarter();

    static GameManager* s_Instance;

    Ref<Camera> m_MainCamera;  // from the template, or SetMainCamera
    // The lose-reward offer last made, while it waits or is up.
    std::weak_ptr<PopupTurn> m_LoseOffer;
};

}  // namespace korvanta
