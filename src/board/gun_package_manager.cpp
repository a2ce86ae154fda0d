/*
 * Keeps the lists of packages and firing guns in play, and creates, merges, updates and recalls
 * those pieces. Both kinds are drawn from named pools by TakeFromPool, which requires that the
 * player owns the gun kind; the matching spawn method then sets the piece up and lists it. The big
 * gun is instantiated from its own template and held apart from the lists. Operations over many
 * pieces walk a snapshot made by Live, so the lists may change meanwhile. Levels and ranks come
 * from the player profile, which must be up to date before the update methods run.
 */
#include "board/gun_package_manager.h"

#include <algorithm>
#include <string>

#include "board/base_gun.h"
#include "board/big_gun.h"
#include "board/board_profile.h"
#include "board/couple_gun_pack.h"
#include "board/gun.h"
#include "config/character_info.h"
#include "config/game_data.h"
#include "foundation/simple_pool.h"
#include "platform/component_registry.h"
#include "platform/frame_clock.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/process_state.h"
#include "profile/player_profile.h"
#include "config/sprite_manager.h"

namespace korvanta {
namespace {

// The pools of the guns on the board, each under its template's name: the laser guns stand on
// a turret of their own.
constexpr const char* kGunPool = "Gun";
constexpr const char* kLaserGunPool = "Gun_6";

// The one place that holds the scene's manager. The first call also registers a process reset that
// clears the pointer; the static initialiser makes sure this is registered once, however often
// Slot is called.
GunPackageManager*& Slot() {
    static GunPackageManager* manager = nullptr;
    static const bool registered = (RegisterProcessReset([] { manager = nullptr; }), true);
    (void)registered;
    return manager;
}

const ObjectTemplate* GunTemplate(const char* name) {
    const SpriteManager* sprites = SpriteManager::Instance();
    const ObjectTemplate* found = sprites != nullptr ? sprites->GetGunTemplate(name) : nullptr;
    if (found == nullptr) Log::Warn(std::string("GunPackageManager: the catalogue has no template \"") + name + "\"");
    return found;
}

// Gives nullptr both when there is no profile and when the profile has no entry for the kind, so
// callers treat the two alike.
const GunData* OwnedGun(int gunID) {
    const PlayerProfile* profile = BoardProfile::Get();
    return profile != nullptr ? profile->GetGunData(gunID) : nullptr;
}

}  // namespace

GunPackageManager* GunPackageManager::Instance() {
    return Slot();
}

void GunPackageManager::OnCreated() {
    Slot() = this;
}

void GunPackageManager::OnDestroyed() {
    // Clears the pointer only if it still refers to this manager. If a new scene's manager was
    // created before the old one is destroyed, the new one stays registered.
    if (Slot() == this) Slot() = nullptr;
}

void GunPackageManager::Init() {
    // The pool names here must match those TakeFromPool is given by the spawn methods.
    SimplePool::Preload(GunTemplate("GunPackage"), kPackagePoolSize, "GunPackage");
    SimplePool::Preload(GunTemplate(kGunPool), kGunPoolSize, kGunPool);
    SimplePool::Preload(GunTemplate(kLaserGunPool), kGunPoolSize, kLaserGunPool);
}

void GunPackageManager::OnFrame() {
    if (!bAutoMerge) return;
    // The countdown runs only while automatic merging is on. It starts at 0, so the first frame
    // with a positive delta checks for pairs, and later checks follow every m_CheckingMatchRate
    // seconds.
    m_CheckingMatchTime -= FrameClock::Instance().DeltaTime();
    if (m_CheckingMatchTime < 0.0f) {
        m_CheckingMatchTime = m_CheckingMatchRate;
        CheckMatch();
    }
}

// Ownership is tested before the pool is touched, so a refused request takes no object out of it.
// The rank comes from the profile; the level is left to the caller.
BaseGun* GunPackageManager::TakeFromPool(const char* pool, int gunID) {
    const GunData* owned = OwnedGun(gunID);
    if (owned == nullptr) {
        Log::Warn("GunPackageManager: gun " + std::to_string(gunID) + " is not owned; nothing spawned");
        return nullptr;
    }
    GameObject* object = SimplePool::Spawn(pool, {0.0f, 0.0f}, 0.0f);
    BaseGun* piece = object != nullptr ? object->GetComponent<BaseGun>() : nullptr;
    if (piece == nullptr) {
        // An object without a gun piece goes back to the pool rather than staying active in the
        // scene.
        if (object != nullptr) SimplePool::Despawn(object);
        Log::Warn(std::string("GunPackageManager: the pool \"") + pool + "\" gives no gun piece");
        return nullptr;
    }
    piece->RegisterInScene();
    if (const CharacterInfo* config = GameData::Instance().GetGunConfig(gunID)) piece->InitCharacterInfo(*config);
    piece->SetRank(owned->rank);
    return piece;
}

BaseGun* GunPackageManager::SpawnGunPackage(int gunID) {
    Log::Write("Start Spawn");
    const GunData* owned = OwnedGun(gunID);
    // For a kind that is not owned, the fallback level 1 is never used on a piece: TakeFromPool
    // refuses the kind and the result is nullptr.
    return SpawnGunPackage(gunID, owned != nullptr ? owned->level : 1);
}

BaseGun* GunPackageManager::SpawnGunPackage(int gunID, int level) {
    BaseGun* package = TakeFromPool("GunPackage", gunID);
    if (package == nullptr) return nullptr;
    package->InitGun(gunID, package->GetRank(), level);
    // Listed last, so CheckMatch and the update methods meet only packages that are already set
    // up.
    m_GunPackages.emplace_back(package);
    return package;
}

BaseGun* GunPackageManager::SpawnGun(int gunID, int level) {
    BaseGun* gun = TakeFromPool(GameData::Instance().IsLaserGun(gunID) ? kLaserGunPool : kGunPool, gunID);
    if (gun == nullptr) return nullptr;
    // Refers to the piece's own copy of the configuration, which TakeFromPool filled in, so it
    // stays valid for the rest of the set-up.
    const CharacterInfo& config = gun->m_CharacterInfo;
    gun->InitWeaponPart(config.weapons, level);
    gun->UpdateWeaponBulletInfo();
    gun->InitGun(gunID, gun->GetRank(), level);
    // Guns have one hit point and no damage of their own: their weapons carry it.
    gun->InitSpecification(BigNumber(1), BigNumber(0), config.speed, config.maxSpeed, config.acceleration, level,
                           gun->GetRank());
    m_Guns.emplace_back(gun);
    return gun;
}

// Ownership is not checked here, and m_BigGun is not set: the caller has to pass the result to
// SetBigGun, or RecallAllGun will not find it.
BigGun* GunPackageManager::SpawnBigGun(int gunID, int level, int rank) {
    GameObject* object = GameObject::Instantiate(m_BigGunTemplate, {0.0f, 0.0f}, 0.0f);
    BigGun* bigGun = object != nullptr ? object->GetComponent<BigGun>() : nullptr;
    if (bigGun == nullptr) {
        Log::Warn("GunPackageManager: no big gun in its template");
        if (object != nullptr) GameObject::Destroy(object);
        return nullptr;
    }
    bigGun->RegisterInScene();
    bigGun->Spawn(gunID, level, rank);
    return bigGun;
}

void GunPackageManager::SetBigGun(BigGun* bigGun) {
    m_BigGun = bigGun;
}

void GunPackageManager::MergeGun(BaseGun* gun1, BaseGun* gun2) {
    CoupleGunPack couple;
    // Fills the pair directly instead of through SetCouple, so forming the pair here does not
    // change either piece's ready state.
    couple.gunPack_1 = gun1;
    couple.gunPack_2 = gun2;
    MergeGun(couple);
}

void GunPackageManager::MergeGun(const CoupleGunPack& couple) {
    BaseGun* stays = couple.gunPack_1.Get();
    BaseGun* goes = couple.gunPack_2.Get();
    // Either piece may have gone since the pair was formed; then nothing is merged.
    if (stays == nullptr || goes == nullptr) return;
    stays->Merge(goes);
    // Does nothing if the absorbed piece already left the list during Merge.
    Remove(m_GunPackages, goes);
}

bool GunPackageManager::IsGoodToMergeGun(const BaseGun& gun1, const BaseGun& gun2) {
    // Rank is not compared: pieces of a kind take their rank from the same profile entry.
    return gun1.m_GunID == gun2.m_GunID && gun1.GetLevel() == gun2.GetLevel();
}

// Pairs are collected first and merged after the scan. SetCouple marks both pieces not ready,
// which keeps a piece out of a second pair. With three equal packages A, B and C on cells, A takes
// B, B is then skipped, and C finds no ready partner and waits for a later check.
void GunPackageManager::CheckMatch() {
    std::vector<CoupleGunPack> couples;
    const std::vector<BaseGun*> packages = Live(m_GunPackages);
    for (BaseGun* package : packages) {
        if (!package->IsReady() || package->GetCurrentCell() == nullptr) continue;
        for (BaseGun* other : packages) {
            if (other == package || !other->IsReady() || !IsGoodToMergeGun(*package, *other)) continue;
            CoupleGunPack couple;
            couple.SetCouple(package, other);
            couples.push_back(couple);
            break;
        }
    }
    for (const CoupleGunPack& couple : couples) MergeGun(couple);
}

void GunPackageManager::CheckAndLevelUpWeakerGun() {
    const PlayerProfile* profile = BoardProfile::Get();
    if (profile == nullptr) return;
    for (const auto* list : {&m_GunPackages, &m_Guns}) {
        for (BaseGun* piece : Live(*list)) {
            const int minLevel = profile->GetGunMinLevel(piece->m_GunID);
            // Pieces are only raised, never lowered: with a minimum of 4, a level 2 piece goes to
            // 4 and a level 6 piece is left alone and not written back.
            if (piece->GetLevel() >= minLevel) continue;
            piece->LevelUpTo(minLevel);
            piece->UpdateToData();
        }
    }
}

void GunPackageManager::UpdateGunRank(int id) {
    const GunData* owned = OwnedGun(id);
    if (owned == nullptr) return;
    for (const auto* list : {&m_GunPackages, &m_Guns}) {
        for (BaseGun* piece : Live(*list)) {
            if (piece->m_GunID != id) continue;
            // Takes the new rank from the profile and keeps the piece's own level, so merged
            // pieces do not lose their progress.
            piece->InitGun(id, owned->rank, piece->GetLevel());
            piece->UpdateToData();
        }
    }
}

void GunPackageManager::PrestigeGuns(int id) {
    const GunData* owned = OwnedGun(id);
    if (owned == nullptr) return;
    for (const auto* list : {&m_GunPackages, &m_Guns}) {
        for (BaseGun* piece : Live(*list)) {
            if (piece->m_GunID != id) continue;
            // The reverse of UpdateGunRank: the piece keeps its rank and takes the level from the
            // profile, which must already be reset when this is called.
            piece->InitGun(id, piece->m_GunRank, owned->level);
            piece->UpdateToData();
        }
    }
}

void GunPackageManager::RecallAllGun() {
    // The loops run over copies, so a piece that leaves the manager's lists while being
    // deactivated does not disturb them. Clearing afterwards also drops references to pieces that
    // no longer exist.
    for (BaseGun* package : Live(m_GunPackages)) package->DeactiveNoSave();
    for (BaseGun* gun : Live(m_Guns)) gun->DeactiveNoSave();
    m_GunPackages.clear();
    m_Guns.clear();
    // The big gun is only detached from its cell, not destroyed, so it can be placed on the next
    // layout.
    if (BigGun* bigGun = m_BigGun.Get()) bigGun->SetCurrentCell(nullptr, true);
}

BaseGun* GunPackageManager::GetFreeGun() const {
    const std::vector<BaseGun*> packages = Live(m_GunPackages);
    return packages.empty() ? nullptr : packages.front();
}

void GunPackageManager::DeactiveGunPackage(BaseGun* piece) {
    Remove(m_GunPackages, piece);
}

void GunPackageManager::DeactiveGun(BaseGun* piece) {
    Remove(m_Guns, piece);
}

// Skips references whose piece is gone and keeps list order. The result holds plain pointers, so
// use it at once and do not store it.
std::vector<BaseGun*> GunPackageManager::Live(const std::vector<Ref<BaseGun>>& list) {
    std::vector<BaseGun*> live;
    for (const Ref<BaseGun>& piece : list) {
        if (BaseGun* p = piece.Get()) live.push_back(p);
    }
    return live;
}

void GunPackageManager::Remove(std::vector<Ref<BaseGun>>& list, const BaseGun* piece) {
    // A reference to a vanished piece yields nullptr, so passing nullptr as piece would remove all
    // such dead entries.
    list.erase(std::remove_if(list.begin(), list.end(), [piece](const Ref<BaseGun>& p) { return p.Get() == piece; }),
               list.end());
}

void GunPackageManager::Describe(ComponentTypeBuilder<GunPackageManager>& type) {
    // Only the big gun's template can be set from a template; the merge interval and the lists are
    // not exposed.
    type.Field("m_BigGunTemplate", &GunPackageManager::m_BigGunTemplate);
}

}  // namespace korvanta
