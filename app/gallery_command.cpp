#include <cctype>
#include <functional>
#include <iterator>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "commands.h"
#include "board/board.h"
#include "combat/cell.h"
#include "board/way_cell.h"
#include "combat/boss.h"
#include "foundation/box_type.h"
#include "config/game_data.h"
#include "flow/game_manager.h"
#include "foundation/screen_request.h"
#include "foundation/screen_requests.h"
#include "flow/spawner.h"
#include "game_start.h"
#include "platform/command_registry.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/game_object.h"
#include "platform/launch_options.h"
#include "platform/picture_catalog.h"
#include "platform/log.h"
#include "platform/presentation_system.h"
#include "platform/ref.h"
#include "platform/resources.h"
#include "platform/scene_manager.h"
#include "platform/screen.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/settings.h"
#include "profile/player_profile.h"
#include "profile/profile_manager.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/tutorial_type.h"
#include "tutorial/ui_tutorial.h"
#include "ui/gui_manager.h"
#include "ui/panel_ingame.h"
#include "ui/popup_bonus.h"
#include "ui/popup_box.h"
#include "ui/popup_gun_card.h"
#include "ui/popup_level_up.h"
#include "ui/popup_losing_bonus.h"
#include "ui/popup_map_card.h"
#include "ui/popup_offline_income.h"
#include "ui/popup_open_box.h"
#include "ui/popup_up_gun.h"
#include "ui/popup_upgrade_big_gun.h"
#include "ui/popup_upgrade_skill.h"
#include "config/sprite_manager.h"
#include "ui/ui_id.h"
#include "ui/ui_id_names.h"
#include "ui/ui_panel_menu.h"
#include "foundation/wave_rules.h"

namespace korvanta {

namespace {

constexpr int kLoadingFrames = 40;  // the loading screen with its bar under way
constexpr int kStartFrames = 420;   // loading, the first wave's banner and its first enemies
constexpr int kSettleFrames = 45;   // a popup's appearing animation
constexpr int kWorldFrames = 240;   // a rebuilt board with a wave under fire
constexpr int kBannerFrames = 40;   // a wave banner grown to its full size
constexpr int kBannerGoneFrames = 150;  // and gone again
constexpr int kShapeWave = 12;  // the HUD with its bars, between fights

// Writes a picture of every screen and popup and of every world's board, for looking at.
class Gallery {
public:
    Gallery(const std::string& dir, SdlBackend& backend) : m_Dir(dir), m_Backend(backend) {}

    int Run() {
        // The tutorials are pictured one by one below, not over every screen.
        for (const TutorialType tutorial : {TutorialType::BIG_GUN_FIRE, TutorialType::MERGE_GUN,
                                            TutorialType::UPGRADE_BIG_GUN, TutorialType::UPGRADE_GUN}) {
            TutorialManager::Instance().PassTutorial(tutorial);
        }
        if (!SceneManager::Instance().LoadScene("Loading")) return 1;
        Frames(kLoadingFrames);
        Shoot("screen_loading");
        Frames(kStartFrames - kLoadingFrames);
        GUIManager* gui = GUIManager::Instance();
        PlayerProfile* profile = ProfileManager::MyProfile();
        if (gui == nullptr || profile == nullptr) {
            std::cerr << "korvanta: the game did not start; no gallery\n";
            return 1;
        }
        Stock(*profile);
        ShowNormalMode(*gui);
        Frames(kSettleFrames);  // the counters catch up, the bars slide in
        Shoot("screen_ingame");
        ShootMenu(*gui);
        ShootPopups(*gui);
        ShootTutorials(*gui, *profile);
        ShootWorlds(*profile);
        ShootBoss(*profile);
        ShootShapes(*gui, *profile);
        ReportPlaceholders();
        return m_Failed ? 1 : 0;
    }

private:
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::Instance().RunFrame(1.0f / 60.0f);
    }

    void Shoot(const std::string& name) {
        const std::string path = m_Dir + "/" + m_Page + name + ".png";
        const FileResult saved = m_Backend.SaveScreenshot(path);
        if (!saved.ok) {
            std::cerr << "korvanta: " << saved.message << "\n";
            m_Failed = true;
            return;
        }
        std::cout << path << "\n";
    }

    // A picture drawn with the placeholder is a fault of the gallery: each is named.
    void ReportPlaceholders() {
        for (const auto& [name, uses] : PictureCatalog::Instance().PlaceholderUses()) {
            std::cerr << "korvanta: the placeholder stood in for the picture \"" << name << "\" (" << uses << " times)\n";
            m_Failed = true;
        }
        if (const SpriteManager* sprites = SpriteManager::Instance()) {
            for (const std::string& lookup : sprites->MissingPictures()) {
                std::cerr << "korvanta: no " << lookup << " in the picture catalogue\n";
                m_Failed = true;
            }
        }
    }

    // A player some way into the game: several guns, cards, ranks, gold and gems.
    static void Stock(PlayerProfile& profile) {
        profile.UnlockGun(2).card = 3;
        profile.UnlockGun(3).rank = 2;
        GunData& fourth = profile.UnlockGun(4);
        fourth.rank = 5;
        fourth.pres = 2;
        fourth.level = 12;
        profile.UnlockGun(5).rank = 3;
        profile.UnlockGun(6).rank = 1;
        profile.bb.card = 12;
        profile.AddGold(BigNumber(4.2, 3));
        profile.AddGem(240, true);
        profile.cmBx = 3;
        profile.rrBx = 1;
    }

    // The HUD of the wave the profile stands at, with its bottom bar and side buttons as
    // between fights (the gallery moves the wave by hand, with no level-up to tell the HUD).
    static void ShowNormalMode(GUIManager& gui) {
        auto* panel = dynamic_cast<PanelIngame*>(gui.GetUICanvasByID(UIID::PANEL_INGAME));
        if (panel == nullptr) return;
        if (panel->m_UIState == UIState::FIGHT) panel->OnChangeUIState();
        panel->UpdateBottomBar();
        panel->UpdateWave();
    }

    // The HUD's drop-down menu, open, with its sound switch.
    void ShootMenu(GUIManager& gui) {
        UICanvas* panel = gui.GetUICanvasByID(UIID::PANEL_INGAME);
        GameObject* menuObject = panel != nullptr ? panel->gameObject().FindDeep("Menu") : nullptr;
        UIPanelMenu* menu = menuObject != nullptr ? menuObject->GetComponent<UIPanelMenu>() : nullptr;
        if (menu == nullptr) {
            std::cerr << "korvanta: no menu on the HUD\n";
            m_Failed = true;
            return;
        }
        menu->OnClickButtonMenu();
        Frames(kSettleFrames);
        Shoot("screen_menu");
        menu->OnClickButtonMenu();
        Frames(kSettleFrames);
    }

    template <class T>
    T* Popup(GUIManager& gui, UIID id) {
        T* popup = dynamic_cast<T*>(gui.GetUICanvasByID(id));
        if (popup == nullptr) Missing(id);
        return popup;
    }

    static void Missing(UIID id) {
        std::cerr << "korvanta: no screen " << NameOf(id) << ": " << Resources::Instance().LastError() << "\n";
    }

    void ShootPopup(GUIManager& gui, UICanvas* popup, const std::string& name, const std::function<void()>& afterShow = {}) {
        if (popup == nullptr) return;
        gui.ShowUIPopup(popup, true);
        Frames(kSettleFrames);
        if (afterShow) afterShow();
        Frames(2);
        Shoot(name);
        gui.HideUIPopupImmediate(popup);
        Frames(2);
    }

    // The gun cards, the big gun's upgrade and the skills.
    void ShootUpgradeScreens(GUIManager& gui) {
        if (auto* cards = Popup<PopupGunCard>(gui, UIID::POPUP_GUN_CARD)) {
            cards->Setup();
            ShootPopup(gui, cards, "popup_gun_card");
        }
        if (auto* bigGun = Popup<PopupUpgradeBigGun>(gui, UIID::POPUP_UPGRADE_BIG_GUN)) {
            bigGun->Setup();
            ShootPopup(gui, bigGun, "popup_upgrade_big_gun");
        }
        if (auto* skills = Popup<PopupUpgradeSkill>(gui, UIID::POPUP_UPGRADE_SKILL)) {
            skills->Setup();
            ShootPopup(gui, skills, "popup_upgrade_skill");
        }
    }

    // The second gun at its prestige level: the prestige button where the level-up stood.
    void ShootPrestige(GUIManager& gui, PopupGunCard& cards) {
        PlayerProfile* profile = ProfileManager::MyProfile();
        GunData* gun = profile != nullptr ? profile->GetGunData(2) : nullptr;
        if (gun == nullptr) return;
        const int level = gun->level;
        const int bigGunLevel = profile->bl;
        gun->level = gun->getPrestigeLevel();
        profile->bl = gun->level + 5;  // below the cap the gun's level allows
        cards.Setup();
        ShootPopup(gui, &cards, "popup_gun_card_prestige", [&] {
            cards.OnSelect(cards.m_UIGunSelectorPool.At(1));
            Frames(kSettleFrames);
        });
        gun->level = level;
        profile->bl = bigGunLevel;
        cards.Setup();
    }

    // The map card as the win of wave 20 opens it, after its free box.
    void ShootMapCard(GUIManager& gui) {
        if (auto* map = Popup<PopupMapCard>(gui, UIID::POPUP_MAP_CARD)) {
            map->Setup(1, {1, 2, 3, 4});
            ShootPopup(gui, map, "popup_map_card", [&] {
                Frames(150);
                map->OnOpenBoxDone();
            });
        }
    }

    void ShootPopups(GUIManager& gui) {
        ShootUpgradeScreens(gui);
        if (auto* cards = Popup<PopupGunCard>(gui, UIID::POPUP_GUN_CARD)) {
            ShootPopup(gui, cards, "popup_gun_card_ranked", [&] { cards->OnSelect(cards->m_UIGunSelectorPool.At(3)); });
            ShootPrestige(gui, *cards);
        }
        if (auto* upGun = Popup<PopupUpGun>(gui, UIID::POPUP_UP_GUN)) {
            upGun->Setup(3);
            ShootPopup(gui, upGun, "popup_up_gun");
        }
        if (auto* boxes = Popup<PopupBox>(gui, UIID::POPUP_BOX)) {
            boxes->Setup();
            ShootPopup(gui, boxes, "popup_box");
            // With the free boxes taken, the list tells the time to the next one.
            if (PlayerProfile* profile = ProfileManager::MyProfile()) {
                while (profile->GetCurrentTimeBoxState() > 0) profile->ConsumeTimeBox();
            }
            ShootPopup(gui, boxes, "popup_box_next_free");
        }
        if (auto* open = Popup<PopupOpenBox>(gui, UIID::POPUP_OPEN_BOX); open != nullptr && open->Setup(BoxType::RARE, true, true)) {
            ShootPopup(gui, open, "popup_open_box", [&] {
                open->OnOpenBox();
                Frames(70);
            });
        }
        if (auto* bonus = Popup<PopupBonus>(gui, UIID::POPUP_BONUS)) {
            bonus->Setup(BigNumber(12.5, 2));
            ShootPopup(gui, bonus, "popup_bonus");
        }
        if (auto* levelUp = Popup<PopupLevelUp>(gui, UIID::POPUP_LEVELUP)) {
            levelUp->Setup(BigNumber(830));
            ShootPopup(gui, levelUp, "popup_level_up");
        }
        if (auto* losing = Popup<PopupLosingBonus>(gui, UIID::POPUP_LOSING_BONUS)) {
            losing->Setup(BigNumber(2.75, 1));
            ShootPopup(gui, losing, "popup_losing_bonus");
        }
        ShootMapCard(gui);
        // The popups that need no set-up of their own.
        if (auto* offline = Popup<PopupOfflineIncome>(gui, UIID::POPUP_OFFLINE_INCOME)) {
            offline->Setup(BigNumber(36.4, 2));
            ShootPopup(gui, offline, "popup_offline_income");
        }
        for (const UIID id : {UIID::POPUP_DOUBLE_SPEED, UIID::POPUP_DOUBLE_GOLD, UIID::POPUP_REDUCE_BOSS,
                              UIID::POPUP_UNLOCKED_SLOT, UIID::POPUP_TUTORIAL_MERGE,
                              UIID::POPUP_AUTO_TAP, UIID::POPUP_NO_ADS, UIID::POPUP_SAVE_ERROR,
                              UIID::POPUP_SAVE_LOST}) {
            const std::string name = NameOf(id);
            if (!Resources::Instance().LoadText("UI/" + std::string(GUIManager::GetTemplateName(static_cast<int>(id)))).ok) {
                std::cout << "no template yet for " << name << "\n";
                continue;
            }
            ShootPopup(gui, Popup<UICanvas>(gui, id), Lower("popup_" + name.substr(6)));
        }
        ShootRate(gui);
    }

    // Each tutorial overlay at its first step, at the wave it comes in (the HUD as then).
    void ShootTutorials(GUIManager& gui, PlayerProfile& profile) {
        GameObject* canvas = gui.GetMainCanvas();
        if (canvas == nullptr) return;
        struct Step {
            const char* name;
            int wave;
        };
        for (const Step& step : {Step{"BIG_GUN_FIRE", 1}, Step{"MERGE_GUN", 2}, Step{"UPGRADE_GUN", 3}}) {
            const std::string name = step.name;
            profile.wave = step.wave;
            ShowNormalMode(gui);
            const std::string path = std::string(TutorialManager::kOverlayPrefix) + name;
            GameObject* overlay = GameObject::Instantiate(Resources::Instance().LoadTemplate(path), &canvas->transform());
            UITutorial* tutorial = overlay != nullptr ? overlay->GetComponent<UITutorial>() : nullptr;
            if (tutorial == nullptr) {
                std::cerr << "korvanta: no tutorial overlay " << path << ": " << Resources::Instance().LastError() << "\n";
                m_Failed = true;
                continue;
            }
            // An overlay that finds nothing to point at on a damaged board finishes itself
            // while it settles: only one still there is taken down.
            const Ref<GameObject> shown(overlay);
            tutorial->StartTutorial();
            Frames(kSettleFrames);
            Shoot(Lower("tutorial_" + name));
            if (GameObject* left = shown.Get()) GameObject::Destroy(left);  // gives the game and the hand back
            Frames(2);
        }
    }

    // The rating request has no template name of its own: it stands in the scene when a
    // build shows it. Here it is put up from its template.
    void ShootRate(GUIManager& gui) {
        GameObject* canvas = gui.GetMainCanvas();
        GameObject* rate = canvas == nullptr ? nullptr
                                             : GameObject::Instantiate(Resources::Instance().LoadTemplate("UI/PopupRate"),
                                                                       &canvas->transform());
        if (rate == nullptr) {
            std::cerr << "korvanta: no rating popup: " << Resources::Instance().LastError() << "\n";
            m_Failed = true;
            return;
        }
        ShootPopup(gui, rate->GetComponent<UICanvas>(), "popup_rate");
    }

    static std::string Lower(std::string text) {
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    }

    static std::string NameOf(UIID id) {
        for (const auto& [name, known] : UIIDNames()) {
            if (known == id) return name;
        }
        return "";
    }

    // Every world's board, rebuilt from its layout with guns of several kinds and levels.
    void ShootWorlds(PlayerProfile& profile) {
        GameManager* game = GameManager::Instance();
        if (game == nullptr) return;
        for (int world = 1; Resources::Instance().LoadText("Level/Level_" + std::to_string(world)).ok; ++world) {
            profile.wave = (world - 1) * WaveRules::kMapWaves + 12;
            for (int i = 0; i < 6; ++i) profile.SetCellData(i, i + 1, 1 + i * 7);
            PutPackages(profile, *game);
            game->ReloadBoardNextMap();
            if (GUIManager* gui = GUIManager::Instance()) ShowNormalMode(*gui);
            Frames(kWorldFrames);
            // A wave lost meanwhile offers a video; the board is the picture here, held
            // still so that no new offer comes up while the first goes away.
            if (GUIManager* gui = GUIManager::Instance()) gui->HideAllUIPopup();
            game->PauseGame();
            Frames(kSettleFrames);
            Shoot("board_world_" + std::to_string(world));
            game->ResumeGame();
        }
    }

    // A boss wave: its warning banner, then the boss on the road with a third of its hit
    // points shot away and its bar at the top, the game held still for the picture.
    void ShootBoss(PlayerProfile& profile) {
        GameManager* game = GameManager::Instance();
        const Board* board = game != nullptr ? game->m_Board.Get() : nullptr;
        Spawner* spawner = game != nullptr ? game->m_Spawner.Get() : nullptr;
        if (board == nullptr || spawner == nullptr || board->m_Ways.size() < 3) return;
        constexpr int kBossWave = 10;
        profile.wave = kBossWave;
        if (GUIManager* gui = GUIManager::Instance()) gui->HideAllUIPopup();
        game->PauseGame();
        ScreenRequests::Send(ScreenRequest{"ActiveStartWave", StartWaveBanner{kBossWave, true}, false});
        Frames(kBannerFrames);
        Shoot("screen_boss_warning");
        const WayCell* road = board->m_Ways[2].Get();
        Boss* boss = road != nullptr ? spawner->SpawnBoss(GameData::GetEnemyIDByWave(kBossWave), road->transform().Position(),
                                                          kBossWave, false)
                                     : nullptr;
        if (boss == nullptr) return;
        boss->Damaged(boss->GetMaxHp() * BigNumber(0.35), Color{1, 1, 1, 1}, "");
        Frames(kBannerGoneFrames);
        Shoot("screen_boss_fight");
        // The same fight in the fight mode: every tap fires, its hint clear of the boss's bar.
        if (PanelIngame* panel = GUIManager::Instance() != nullptr ? GUIManager::Instance()->GetPanelIngame() : nullptr) {
            panel->OnChangeUIState();
            Frames(kBannerGoneFrames);
            Shoot("screen_boss_fight_mode");
            panel->OnChangeUIState();
        }
        boss->Deactive();
        game->ResumeGame();
    }

    // Packages of three kinds in the first waiting slots, from a low level to the highest plate.
    static void PutPackages(PlayerProfile& profile, const GameManager& game) {
        const Board* board = game.m_Board.Get();
        if (board == nullptr) return;
        const int kinds[] = {2, 4, 6};
        const int levels[] = {4, 17, 48};
        for (std::size_t i = 0; i < std::size(kinds) && i < board->m_WaitingBoardCells.size(); ++i) {
            if (const Cell* slot = board->m_WaitingBoardCells[i].Get()) profile.SetCellData(slot->id, kinds[i], levels[i]);
        }
    }

    // The main screens again in other window shapes, a page (folder) each: phones small and
    // tall, a tablet, and a landscape desktop window.
    void ShootShapes(GUIManager& gui, PlayerProfile& profile) {
        struct Shape {
            int width;
            int height;
        };
        const Vec2 first = Screen::Size();
        for (const Shape shape : {Shape{360, 640}, Shape{390, 844}, Shape{820, 1180}, Shape{1280, 720}}) {
            m_Page = std::to_string(shape.width) + "x" + std::to_string(shape.height) + "/";
            m_Backend.ResizeWindow(shape.width, shape.height);
            profile.wave = kShapeWave;
            ShowNormalMode(gui);
            Frames(kSettleFrames);
            Shoot("screen_ingame");
            ShootUpgradeScreens(gui);
            ShootMapCard(gui);
            ShootTutorials(gui, profile);
        }
        m_Page.clear();
        m_Backend.ResizeWindow(static_cast<int>(first.x), static_cast<int>(first.y));
        Frames(2);
    }

    std::string m_Dir;
    std::string m_Page;  // "" or the folder of a window shape, with its slash
    SdlBackend& m_Backend;
    bool m_Failed = false;
};

}  // namespace

int RunGallery(const LaunchOptions& options, const std::string& dir) {
    if (!options.headless) {
        std::cerr << "korvanta: --gallery needs --headless (try korvanta --help)\n";
        return CommandRegistry::kUsageError;
    }
    const FileResult made = Files::CreateFolder(dir);
    if (!made.ok) {
        std::cerr << "korvanta: --gallery " << dir << ": " << made.message << "\n";
        return 1;
    }
    StartPlatform(options);
    if (!TakeDataFolder()) return 1;
    SdlBackendOptions backendOptions;
    backendOptions.headless = true;
    backendOptions.keepFrames = true;
    backendOptions.fonts = FontFiles::Beside(Settings::Shared().GetString("FontPath"));
    std::string error;
    std::unique_ptr<SdlBackend> backend = SdlBackend::Create(backendOptions, error);
    if (backend == nullptr) {
        Log::Warn("korvanta: " + error);
        return 1;
    }
    PresentationSystem presentation(backend->Device());
    Engine::Instance().SetBackend(backend.get());
    const int code = Gallery(dir, *backend).Run();
    Engine::Instance().Quit();
    Engine::Instance().SetBackend(nullptr);
    return code != 0 ? code : ExitCodeAfterSaves();
}

}  // namespace korvanta
