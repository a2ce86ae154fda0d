#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/item_package.h"
#include "foundation/big_number.h"
#include "platform/component.h"
#include "profile/player_profile.h"
#include "profile/save_sources.h"
#include "profile/saving_machine.h"

namespace korvanta {

// Owns the one PlayerProfile: loads it (or creates a new player) when it is created with
// the first scene, ticks it every frame, saves it when the app goes to the background or
// quits, and raises the display events of the gold and gem façade. The profile is saved as
// its JSON text in the "SuperFetch" preference and, encrypted, in "/atad/mi.dat".
class ProfileManager : public Behaviour {
public:
    static constexpr float kSaveCooldown = 5.0f;
    static constexpr int kMaxSaveAttempts = 3;

    // The manager of the running game, nullptr when there is none.
    static ProfileManager* Instance() { return s_Instance; }
    // The live profile, nullptr when there is no manager.
    static PlayerProfile* MyProfile();
    PlayerProfile& GetMyProfile() const { return *m_LocalProfile; }

    // Saves unless the profile's save cooldown runs.
    void SaveDataToLocal();
    // A wave was won or lost: saves through the saving machine, at once or, within its
    // cooldown, as soon as the cooldown is over, so a killed game loses at most the wave in play.
    void SaveWaveOutcome() { m_SavingMachine.Save(); }
    void ForceSaveData();
    // Stores one JSON text: the "SuperFetch" copy, then the encrypted file, with up to
    // three attempts while writes keep failing.
    void SaveDataText(const std::string& data);
    // The deciphered text of an encrypted file; "" when it cannot be read or deciphered.
    static std::string GetDataFromPath(const std::string& path);
    // Runs the load sequence again.
    void InitProfile();

    BigNumber AddGold(const BigNumber& amount, bool isUpdate);
    BigNumber ConsumeGold(const BigNumber& amount, bool isUpdate);
    bool IsEnoughGold(const BigNumber& amount) const { return m_LocalProfile->IsEnoughGold(amount); }
    int AddGem(int amount, bool isUpdate);
    int ConsumeGem(int amount, bool isUpdate);
    bool IsEnoughGem(int amount) const { return m_LocalProfile->IsEnoughGem(amount); }
    // Grants one reward package and returns what was granted. Gold is granted as the whole
    // big amount; gems, boxes and cards as a 32-bit amount (saturating).
    ItemPackage ProcessItemPackage(const ItemPackage& ip);

    // What the player is to be told once about the load: the save file could not be read
    // and a copy was loaded in its place (with the time that copy was saved), or nothing could
    // be read and a new game started (the old file kept aside).
    struct LoadNotice {
        enum class Kind { NONE, COPY_LOADED, NEW_GAME };
        Kind kind = Kind::NONE;
        std::string copySavedAt;  // "yyyy-MM-dd HH:mm", for COPY_LOADED; "" when not known
    };
    const LoadNotice& GetLoadNotice() const { return m_LoadNotice; }
    // Whether the player has been told (the notice is shown once a run).
    bool IsLoadNoticeTold() const { return m_LoadNoticeTold; }
    void LoadNoticeShown() { m_LoadNoticeTold = true; }

    // Where the live profile came from: "/atad/mi.dat", "SuperFetch", "/pi.txt" or "new".
    const std::string& LoadedFrom() const { return m_LoadedFrom; }
    int GetSaveFailTime() const { return m_SaveFailTime; }
    // Whether the file write of the last save of this process failed (all its attempts);
    // false before any save. Outlives the manager, for the exit code of the run.
    static bool LastSaveFailed() { return s_LastSaveFailed; }
    const SavingMachine& GetSavingMachine() const { return m_SavingMachine; }

    void OnCreated() override;
    void OnFrame() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;
    ~ProfileManager() override;

    // Told of where each profile loaded came from ("/atad/mi.dat", "SuperFetch", "/pi.txt" or
    // "new") with its JSON text, and of every JSON text saved, before it is written. For the
    // checks of long runs; none by default.
    struct Listeners {
        std::function<void(const std::string& source, const std::string& text)> loaded;
        std::function<void(const std::string& text)> saved;
    };
    static void SetListeners(Listeners listeners);

    static void ResetForTests();

private:
    void LoadProfile();
    void LoadBestSource(const std::vector<SaveSource>& sources);
    void KeepPassedOverCopies(const std::vector<SaveSource>& sources);
    bool TryLoad(const std::string& json);
    void KeepOrphanedCopy();
    void NoteWhatToTell(const std::vector<SaveSource>& sources);
    // Writes a profile text to the first free kept-profile file, with one line saying why.
    void KeepCopy(const std::string& text, const std::string& why);
    void CreateNewPlayer();
    void MigrateOldSave();
    void SaveOnLeave();
    void StartSocialLogin();

    static ProfileManager* s_Instance;
    static bool s_LastSaveFailed;

    SavingMachine m_SavingMachine;
    std::unique_ptr<PlayerProfile> m_LocalProfile = std::make_unique<PlayerProfile>();
    int m_SaveFailTime = 0;
    // The text of the last save, and whether its file write went through.
    std::string m_LastSavedText;
    bool m_LastWriteOk = false;
    std::string m_LoadedFrom;
    LoadNotice m_LoadNotice;
    bool m_LoadNoticeTold = false;
    // The AutoSaveSeconds setting and the game time since the last of those saves.
    float m_AutoSaveSeconds = 0.0f;
    float m_SinceAutoSave = 0.0f;
};

}  // namespace korvanta
