#pragma once

#include <string>
#include <vector>

#include "combat/character.h"
#include "platform/layer_mask.h"
#include "platform/ref.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class GameObject;
class SpriteRenderer;
class Text;

// The player's own gun on the big gun cell at the bottom of the board. It fires when the
// player taps (and by itself while auto tap runs); its weapons' damage follows its level and
// rank. It cannot be picked up; a press on its upgrade button (a collider on the layer of
// m_LayerMask, shown from level 3 on) opens its upgrade popup.
class BigGun : public Character {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<BigGun>& type);
    static constexpr float kAutoTapStateRate = 1.0f;
    static constexpr int kUpgradeButtonFromLevel = 3;

    // Pictures by rank: rank r uses entry r - 1.
    std::vector<std::string> m_BowBaseSprites;
    Ref<SpriteRenderer> m_BowBase;
    Ref<SpriteRenderer> m_ImageBow;
    std::vector<std::string> m_BowSpriteMeshes;
    Ref<Text> m_TextLevel;
    // The layer of its press area.
    LayerMask m_LayerMask = LayerMask::OfLayer(8);
    Ref<GameObject> m_ButtonUpgrade;
    float m_UpdateAutoTapStateTime = 0.0f;
    int m_GunID = 0;

    void OnCreated() override;
    void OnDestroyed() override;

    // The set-up after it is made from its template and registered: the configuration of
    // its kind, its weapons at the level, then InitBigGun and its statistics.
    void Spawn(int gunID, int level, int rank);
    // Ready to fire at the given level and rank.
    void InitBigGun(int gunID, int level, int rank);
    void InitLevel(int level, int rank);
    // The upgrade button shows from level 3 on.
    void UpdateButtonUpgradeState();
    void UpdateImage() override;
    bool IsMovable() const override { return false; }
    void OnOpenUpgrade();
    void OnRunning() override;

    int GetLevel() const { return m_Level; }
    // Fires at once (a tap, or auto tap), even while the fire is held.
    void ForceFire() override;
    // Frame-clock time of the last ForceFire; -1 before the first.
    double LastForceFireTime() const { return m_LastForceFireTime; }

private:
    // Pictures by rank: rank r uses entry r - 1.
    std::vector<std::string> m_BowNutSprites;
    Ref<SpriteRenderer> m_BowNut;
    Ref<GameObject> m_ClickPoint;
    Ref<GameObject> m_EffectAutoTap;

    bool IsPressOnArea() const;
    void UpdateAutoTapState(float dt);
    static void SetPicture(SpriteRenderer* renderer, const std::vector<std::string>& sprites, int index);

    double m_LastForceFireTime = -1.0;
};

}  // namespace korvanta
