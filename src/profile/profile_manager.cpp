/*
 * Owns the live profile: chooses which saved copy to load, writes the profile out during play and
 * passes gold, gem and item changes on to it. OnCreated sets up listeners, folders and the saving
 * machine, then LoadProfile tries the sources in turn and starts a new player when none loads. A
 * save goes through two classes: SaveDataToLocal asks the profile, which builds the JSON text and
 * hands it back, and SaveDataText writes it to the preferences and the file. The outcome stays in
 * m_LastWriteOk and m_LastSavedText, which the later steps consult.
 */
#include "profile/profile_manager.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "config/game_data.h"
#include "foundation/event_manager.h"
#include "foundation/game_event_queue.h"
#include "foundation/game_events.h"
#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/frame_clock.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/process_state.h"
#include "platform/settings.h"
#include "platform/social_login_sdk.h"
#include "profile/kill_reward.h"
#include "profile/profile_field_check.h"
#include "profile/profile_json.h"
#include "profile/save_file.h"
#include "profile/save_sources.h"

namespace korvanta {

ProfileManager* ProfileManager::s_Instance = nullptr;
// True from the first save that fails all its attempts until a write succeeds. It keeps
// kSaveFailed from being raised again on each further failure in between.
bool ProfileManager::s_LastSaveFailed = false;

namespace {
// The comma expression registers the reset during static initialisation; the trailing true only
// gives the constant a value to hold.
const bool kResetRegistered = (RegisterProcessReset([] { ProfileManager::ResetForTests(); }), true);

// Being local to the function, the listeners are built on first use, so they can be set before a
// manager exists.
ProfileManager::Listeners& StoredListeners() {
    static ProfileManager::Listeners listeners;
    return listeners;
}
}  // namespace

void ProfileManager::SetListeners(Listeners listeners) { StoredListeners() = std::move(listeners); }

void ProfileManager::ResetForTests() {
    // Only the pointer is cleared. A manager that still exists is not destroyed, and its own
    // destructor then finds nothing to undo.
    s_Instance = nullptr;
    s_LastSaveFailed = false;
    StoredListeners() = Listeners{};
}

// Null both without a manager and before a profile is loaded. The manager keeps ownership, and a
// later load replaces the profile, so a pointer obtained here must not be kept across InitProfile.
PlayerProfile* ProfileManager::MyProfile() { return s_Instance == nullptr ? nullptr : s_Instance->m_LocalProfile.get(); }

void ProfileManager::OnCreated() {
    // The manager created last is the active one. Listeners of an earlier one fail the s_Instance
    // check, so a kill is not paid twice and a wave is not saved twice.
    s_Instance = this;
    // Every kill pays its gold into the profile; a won wave is saved with all it paid.
    GameEventQueue& events = GameEventQueue::Main();
    events.Listen<EnemyKilled>(GameStage::PAY, *this, [this](EnemyKilled& kill) {
        // The paid amount is written back into the event, where handlers that run after this one
        // can read it.
        if (s_Instance == this && m_LocalProfile) kill.gold = KillReward::Pay(*m_LocalProfile, kill.level);
    });
    events.Listen<WaveWon>(GameStage::SAVE, *this, [this](const WaveWon&) {
        if (s_Instance == this) SaveWaveOutcome();
    });
    GameObject::DontDestroyOnLoad(&gameObject());
    // Missing folders show up as write errors later; nothing to do about them here.
    Files::CreateFolder(DataFolder::Path() + "/cache");
    Files::CreateFolder(DataFolder::Path() + "/atad");
    // The machine decides when to call back, but the callback still respects the profile's own
    // save cooldown.
    m_SavingMachine.Setup(kSaveCooldown, [this] { SaveDataToLocal(); });
    // Zero or a negative number turns the timed save off in OnFrame.
    m_AutoSaveSeconds = static_cast<float>(Settings::Shared().GetNumber("AutoSaveSeconds"));
    LoadProfile();
    StartSocialLogin();
}

ProfileManager::~ProfileManager() {
    // A newer manager may have taken the place already, and it must keep it.
    if (s_Instance == this) s_Instance = nullptr;
}

void ProfileManager::OnFrame() {
    const float dt = FrameClock::Instance().DeltaTime();
    // The profile's cooldown moves on before the machine does, so a save the machine starts in
    // this frame meets the up-to-date cooldown.
    m_LocalProfile->Update(dt);
    m_SavingMachine.Update(dt);
    if (m_AutoSaveSeconds <= 0.0f) return;
    m_SinceAutoSave += dt;
    if (m_SinceAutoSave < m_AutoSaveSeconds) return;
    // The excess is dropped instead of carried over: with a period of 60 seconds and a count of
    // 60.02, the next save is due a full 60 seconds later. One long frame therefore leads to one
    // save, not several.
    m_SinceAutoSave = 0.0f;
    // Through the saving machine like the wave outcomes' saves, so neither skips the other.
    m_SavingMachine.Save();
}

void ProfileManager::OnAppPause(bool paused) {
    // Phones may end a paused app without a quit call, so pausing saves just as quitting does.
    if (paused) SaveOnLeave();
}

void ProfileManager::OnAppQuit() { SaveOnLeave(); }

void ProfileManager::SaveOnLeave() {
    SaveDataToLocal();
    ForceSaveData();
    // Whatever changed since the last write (a reward granted just before leaving) is
    // written even while the cooldown runs; with nothing changed, nothing more is written.
    m_LocalProfile->SyncSaveFields();
    // SyncSaveFields leaves LOT alone, so the mere passing of time does not make the texts differ.
    // When they do differ, SaveDataToLocal sets LOT itself before writing.
    if (m_LocalProfile->ToJsonString() != m_LastSavedText) m_LocalProfile->SaveDataToLocal(false);
}

void ProfileManager::SaveDataToLocal() { m_LocalProfile->SaveDataToLocal(true); }

void ProfileManager::ForceSaveData() { m_SavingMachine.ForceSave(); }

void ProfileManager::InitProfile() { LoadProfile(); }

// ---- loading ----

void ProfileManager::LoadProfile() {
    // The sources are read once and handed to each step, so all of them judge the same texts even
    // after files have been moved or written.
    const std::vector<SaveSource> sources = SaveSources::InLoadOrder();
    m_LoadedFrom.clear();
    LoadBestSource(sources);
    if (sources.empty()) KeepOrphanedCopy();
    KeepPassedOverCopies(sources);
    // An empty name means that no source held a readable profile. This has to wait until the
    // copies above are kept, because the new player's first save writes over them.
    if (m_LoadedFrom.empty()) CreateNewPlayer();
    // Needs the final m_LoadedFrom, including the "new" that CreateNewPlayer sets.
    NoteWhatToTell(sources);
    if (const auto& loaded = StoredListeners().loaded) {
        const auto source = std::find_if(sources.begin(), sources.end(),
                                         [this](const SaveSource& s) { return s.name == m_LoadedFrom; });
        // A new player matches no source; the text passed is then the one its first save left in
        // m_LastSavedText.
        loaded(m_LoadedFrom, source != sources.end() ? source->text : m_LastSavedText);
    }
    MigrateOldSave();
}

// A save file that could not be read is told to the player, not only to the log.
void ProfileManager::NoteWhatToTell(const std::vector<SaveSource>& sources) {
    m_LoadNotice = {};
    m_LoadNoticeTold = false;
    const bool fileUnreadable = !sources.empty() && sources.front().isFile && !sources.front().problem.empty();
    // A file without a noted problem counts too: this is used only when a new player was started,
    // so that file did not load either. An empty file does not count.
    const bool anyDamaged = std::any_of(sources.begin(), sources.end(), [](const SaveSource& s) {
        return s.isFile && s.problem != SaveSources::kEmptyProblem;
    });
    if (m_LoadedFrom == "new" && anyDamaged) {
        m_LoadNotice.kind = LoadNotice::Kind::NEW_GAME;
    } else if (fileUnreadable && m_LoadedFrom != sources.front().name) {
        const auto loaded = std::find_if(sources.begin(), sources.end(),
                                         [this](const SaveSource& s) { return s.name == m_LoadedFrom; });
        m_LoadNotice.kind = LoadNotice::Kind::COPY_LOADED;
        // With a savedAt of MinValue the notice carries no save time.
        if (loaded != sources.end() && loaded->savedAt != LocalDateTime::MinValue()) {
            m_LoadNotice.copySavedAt = loaded->savedAt.ToText().substr(0, 16);
        }
    }
}

// The copies in the order SaveSources::InTryOrder gives: a clean copy that is not older
// wins over one loading would have to repair.
void ProfileManager::LoadBestSource(const std::vector<SaveSource>& sources) {
    for (const SaveSource& source : sources) {
        if (!source.problem.empty()) Log::Write("Erro  " + source.name + " " + source.problem);
    }
    for (const SaveSource* source : SaveSources::InTryOrder(sources)) {
        if (!source->repair.empty()) Log::Write("Erro  " + source->name + " needs repair: " + source->repair);
        // A needed repair does not rule a source out, since LoadLocalProfile mends the fields
        // while loading. If every attempt fails, m_LoadedFrom stays empty and LoadProfile starts a
        // new player.
        if (TryLoad(source->text)) {
            m_LoadedFrom = source->name;
            return;
        }
        Log::Write("Erro  " + source->name + " does not hold a readable profile");
    }
}

// The copies passed over are kept before anything is written over them: the files that
// could not be read, needed repair or were tried before the loaded one beside themselves
// (".bad"); the
// preference copy, when a newer file was loaded with repairs, in a file of its own.
void ProfileManager::KeepPassedOverCopies(const std::vector<SaveSource>& sources) {
    const auto found = std::find_if(sources.begin(), sources.end(),
                                    [this](const SaveSource& s) { return s.name == m_LoadedFrom; });
    const SaveSource* loaded = found == sources.end() ? nullptr : &*found;
    const std::vector<const SaveSource*> tried = SaveSources::InTryOrder(sources);
    // The pointers in tried refer to elements of sources, so entries can be matched by address.
    // With nothing loaded, the null pointer is not found and loadedAt is the end, which makes
    // every tried source count as tried before.
    const auto loadedAt = std::find(tried.begin(), tried.end(), loaded);
    for (const SaveSource& source : sources) {
        if (&source == loaded) continue;
        // If A, B and C are the try order and B was loaded, the search covers only A: A counts as
        // tried before, C does not.
        const bool triedBefore = std::find(tried.begin(), loadedAt, &source) != loadedAt;
        const bool damaged = !source.problem.empty() || !source.repair.empty();
        if (source.isFile && (damaged || triedBefore) && Files::Exists(DataFolder::Path() + source.name)) {
            const FileResult kept = SaveFile::KeepAside(DataFolder::Path() + source.name);
            if (!kept.ok) Log::Write("Erro  cannot keep " + source.name + " aside: " + kept.message);
        } else if (!source.isFile && source.problem.empty() && loaded != nullptr && !loaded->repair.empty() &&
                   source.text != loaded->text) {
            // A copy with the same text as the loaded one is skipped, as it would keep nothing
            // extra.
            KeepCopy(source.text, m_LoadedFrom + " was newer and loaded with repairs");
        }
    }
}

bool ProfileManager::TryLoad(const std::string& json) {
    try {
        std::optional<PlayerProfile> read = PlayerProfile::FromJsonString(json);
        if (!read) return false;
        // The profile is built and loaded apart and takes over m_LocalProfile only at the end, so
        // a failed attempt leaves the current profile in place.
        auto profile = std::make_unique<PlayerProfile>(std::move(*read));
        profile->LoadLocalProfile();
        m_LocalProfile = std::move(profile);
        return true;
    } catch (const std::exception& e) {
        Log::Write(std::string("Erro  ") + e.what());
        return false;
    }
}

// With no save file at all a new player starts, and its first save overwrites the
// preference copy: a profile still held there is kept in a file of its own first.
void ProfileManager::KeepOrphanedCopy() {
    const std::string text = Preferences::Shared().GetString(SaveSources::kPreferenceKey, "");
    if (!text.empty()) KeepCopy(text, "no save file: a new player starts");
}

void ProfileManager::KeepCopy(const std::string& text, const std::string& why) {
    std::string path;
    // The empty path forces a first pass before any file is looked up. The first name has no
    // number; if it and the one ending in -2 exist, the copy gets -3, so an earlier copy is not
    // overwritten.
    for (int n = 1; path.empty() || Files::Exists(path); ++n) {
        path = DataFolder::Path() + "/" + SaveFile::kKeptCopyName + (n == 1 ? "" : "-" + std::to_string(n)) + ".json";
    }
    const FileResult kept = Files::ReplaceAtomically(path, text);
    if (!kept.ok) {
        Log::Write("Erro  " + why + ", and the profile copy cannot be kept: " + kept.message);
        return;
    }
    Log::Write("Erro  " + why + "; the profile copy left in the preferences is kept in " + path +
               " (korvanta save import " + path + " brings it back)");
}

void ProfileManager::CreateNewPlayer() {
    m_LoadedFrom = "new";
    m_LocalProfile = std::make_unique<PlayerProfile>();
    m_LocalProfile->CreateNewProfile();
    // A newly built profile has a cooldown of 0, so this save is not held back.
    m_LocalProfile->SaveDataToLocal(true);
}

// The older plain save goes only once the encrypted file holds the profile.
void ProfileManager::MigrateOldSave() {
    const std::string oldPath = SaveFile::OldSaveFilePath();
    if (!Files::Exists(oldPath)) return;
    // Right after CreateNewPlayer the cooldown holds this call back, and m_LastWriteOk then still
    // tells how that first write went. In both cases the old file is deleted only after a
    // successful write.
    m_LocalProfile->SaveDataToLocal(true);
    if (!m_LastWriteOk) {
        Log::Write("Erro  " + std::string(SaveFile::kOldSaveFile) + " kept: the profile could not be written");
        return;
    }
    const FileResult deleted = Files::Delete(oldPath);
    if (!deleted.ok) Log::Write("Erro  " + deleted.message);
}

// Only the text is passed on; the reason for a failed read is dropped.
std::string ProfileManager::GetDataFromPath(const std::string& path) { return SaveFile::Read(path).text; }

// ---- saving ----

void ProfileManager::SaveDataText(const std::string& data) {
    // SaveOnLeave compares against this text to see whether anything changed since.
    m_LastSavedText = data;
    if (const auto& saved = StoredListeners().saved) saved(data);
    do {
        // The preferences get the text before the file is tried, so they hold it even if the file
        // cannot be written. An empty text does not replace the copy there.
        if (!data.empty()) Preferences::Shared().SetString(SaveSources::kPreferenceKey, data);
        Log::Write("Save");
        const FileResult written = SaveFile::Write(SaveFile::SaveFilePath(), data);
        m_LastWriteOk = written.ok;
        if (written.ok) {
            m_SaveFailTime = 0;
            s_LastSaveFailed = false;
            return;
        }
        Log::Write("Save Error " + written.message);
        // The count carries over between calls and only a successful write or a new manager starts
        // it from 0. If the limit were 3, the first failing save would try three times and each
        // later one once, because the loop body runs before the limit is checked.
        ++m_SaveFailTime;
    } while (m_SaveFailTime < kMaxSaveAttempts);
    // The screens tell the player once, when saving starts to fail.
    if (!s_LastSaveFailed) EventManager::TriggerEvent(GameEvent::kSaveFailed);
    s_LastSaveFailed = true;
}

// ---- façade ----

BigNumber ProfileManager::AddGold(const BigNumber& amount, bool isUpdate) {
    const BigNumber gold = m_LocalProfile->AddGold(amount);
    // The flag decides only about this event; the gold changes either way.
    if (isUpdate) EventManager::TriggerEvent(GameEvent::kUpdateGold);
    return gold;
}

BigNumber ProfileManager::ConsumeGold(const BigNumber& amount, bool isUpdate) {
    const BigNumber gold = m_LocalProfile->ConsumeGold(amount);
    if (isUpdate) EventManager::TriggerEvent(GameEvent::kUpdateGold);
    return gold;
}

int ProfileManager::AddGem(int amount, bool isUpdate) {
    Log::Write("Add Gem " + std::to_string(amount));
    const int gems = m_LocalProfile->AddGem(amount, true);
    if (isUpdate) EventManager::TriggerEvent(GameEvent::kUpdateDiamond);
    return gems;
}

int ProfileManager::ConsumeGem(int amount, bool isUpdate) {
    const int gems = m_LocalProfile->ConsumeGem(amount);
    if (isUpdate) EventManager::TriggerEvent(GameEvent::kUpdateDiamond);
    return gems;
}

ItemPackage ProfileManager::ProcessItemPackage(const ItemPackage& ip) {
    PlayerProfile& profile = *m_LocalProfile;
    // Cards, gems and boxes are counted in int. Gold below uses the full BigNumber instead, as it
    // can outgrow an int.
    const int amount = ip.GetAmount().ToInt();
    // The result tells what the player really received, which differs from the request for a
    // random card.
    ItemPackage granted(ip.item, ip.amount);
    switch (ip.item) {
        case Item::GOLD:
            profile.AddGold(ip.GetAmount());
            break;
        case Item::GEM:
            profile.AddGem(amount, true);
            break;
        case Item::NORMAL_BOX:
            profile.AddBox(BoxType::COMMON, amount);
            break;
        case Item::GUN_CARD:
            profile.AddGunCard(ip.id2, amount);
            granted.id2 = ip.id2;
            break;
        case Item::BIG_GUN_CARD:
            profile.AddBigGunCard(amount);
            break;
        case Item::RANDOM_GUN_CARD: {
            std::vector<int> owned;
            for (const GunData& gun : profile.gData) owned.push_back(gun.id);
            const int id = GameData::GetRandomGunCard(owned);
            profile.AddGunCard(id, amount);
            // The draw is returned as a plain gun card: a random package of 5 that picks gun 7
            // comes back as GUN_CARD with id2 7 and amount 5.
            granted.item = Item::GUN_CARD;
            granted.id2 = id;
            break;
        }
    }
    // Tests the granted item, not the requested one, so random cards are included. Raised after
    // the switch, when the cards are already in the profile.
    if (granted.item == Item::GUN_CARD || granted.item == Item::BIG_GUN_CARD) EventManager::TriggerEvent(GameEvent::kUpdateGunCard);
    return granted;
}

// ---- social login ----

void ProfileManager::StartSocialLogin() {
    SocialLoginSdk& sdk = SocialLoginSdk::Shared();
    const auto activated = [] {
        if (SocialLoginSdk::Shared().ActivateApp()) {
            Log::Write("Social login initialised");
        } else {
            Log::Write("Erro  social login failed to initialise");
        }
    };
    // With the SDK already running there is nothing to wait for, so activation follows directly.
    if (sdk.IsInitialized()) {
        activated();
        return;
    }
    // Neither callback captures the manager, so they do not depend on it still existing when the
    // SDK calls them. Game time stands still while the SDK hides the game and runs at normal speed
    // once it is shown again.
    sdk.Initialize(activated,
                   [](bool isGameShown) { FrameClock::Instance().SetTimeScale(isGameShown ? 1.0f : 0.0f); });
}

}  // namespace korvanta
