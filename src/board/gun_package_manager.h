#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/ref.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class BaseGun;
class BigGun;
class CoupleGunPack;
class ObjectTemplate;

// Spawns gun packages and guns from their pools, merges equal pieces (by hand, and by
// itself from level 6 on), raises pieces when a gun kind is upgraded, and recalls every
// piece at a map change. One per game scene.
class GunPackageManager : public Behaviour {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<GunPackageManager>& type);
    static constexpr int kPackagePoolSize = 20;
    static constexpr int kGunPoolSize = 10;

    // The manager of the scene, nullptr when there is none.
    static GunPackageManager* Instance();

    const ObjectTemplate* m_BigGunTemplate = nullptr;
    Ref<BigGun> m_BigGun;
    std::vector<Ref<BaseGun>> m_GunPackages;
    std::vector<Ref<BaseGun>> m_Guns;
    float m_CheckingMatchTime = 0.0f;
    float m_CheckingMatchRate = 0.5f;
    // Told by the game controller once equal packages merge by themselves.
    bool bAutoMerge = false;

    void OnCreated() override;
    void OnDestroyed() override;
    // Every frame: the automatic merge check, every 0.5 s once the game controller has
    // turned automatic merging on.
    void OnFrame() override;

    // Fills the pools "GunPackage", "Gun" and "Gun_6" (the guns whose weapon is a laser).
    void Init();

    // A package at the owned kind's level; nullptr for a kind the player does not own.
    BaseGun* SpawnGunPackage(int gunID);
    BaseGun* SpawnGunPackage(int gunID, int level);
    // A firing gun; nullptr for a kind the player does not own.
    BaseGun* SpawnGun(int gunID, int level);
    // The big gun, made from its template (not pooled); nullptr without a template or when
    // the template holds no big gun.
    BigGun* SpawnBigGun(int gunID, int level, int rank);

    // gun1 absorbs gun2.
    void MergeGun(BaseGun* gun1, BaseGun* gun2);
    void MergeGun(const CoupleGunPack& couple);
    static bool IsGoodToMergeGun(const BaseGun& gun1, const BaseGun& gun2);
    // Pairs equal ready packages that stand on cells, in spawn order, and merges the pairs.
    void CheckMatch();

    // Raises every piece below its kind's level to that level.
    void CheckAndLevelUpWeakerGun();
    // New pictures for every piece of the kind after a rank-up.
    void UpdateGunRank(int id);
    // Every piece of the kind back to the kind's level (1) after a prestige.
    void PrestigeGuns(int id);
    // Takes every piece off the board leaving the profile's board as it is.
    void RecallAllGun();

    // The first package, nullptr when there is none.
    BaseGun* GetFreeGun() const;
    void DeactiveGunPackage(BaseGun* piece);
    void DeactiveGun(BaseGun* piece);
    void SetBigGun(BigGun* bigGun);

private:
    // A registered piece from the pool with its kind's configuration and rank, not yet set up.
    BaseGun* TakeFromPool(const char* pool, int gunID);
    static std::vector<BaseGun*> Live(const std::vector<Ref<BaseGun>>& list);
    static void Remove(std::vector<Ref<BaseGun>>& list, const BaseGun* piece);
};

}  // namespace korvanta
