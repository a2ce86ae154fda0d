#pragma once

#include <string>

#include "combat/character.h"
#include "platform/ref.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class GameObject;
class GunLevelUpFx;
class Image;
class ParticleEmitter;
class Text;

// What guns and gun packages share: the gun kind, the kind's rank when the piece was set
// up, the merge level (the character's level), the level text, and the profile's board
// entry of the cell the piece stands on, which every placement and removal keeps up to date.
class BaseGun : public Character {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<BaseGun>& type);
    int m_GunID = 0;
    int m_GunRank = 1;
    Ref<GunLevelUpFx> m_GunLevelUpFx;
    Ref<GameObject> m_EffectRecommend;
    int m_BonusDamage = 0;

    virtual void InitGun(int gunID, int rank, int level);
    // The level of the piece and its weapons, and the level text.
    void SetLevel(int level) override;
    int GetLevel() const { return m_Level; }
    // SetLevel with the level-raise effect.
    void LevelUpTo(int level);
    void UpdateBonusDamage();
    int GetBonusDamage() const override { return m_BonusDamage; }

    // A gun or a package of the same kind and level.
    bool IsGoodToMerge(IngameObject* obj) override;
    // This piece absorbs obj and goes one level up, and its saved entry with it; nothing
    // when they do not match.
    void Merge(IngameObject* obj) override;
    // Dropped on the occupant of a cell: the occupant stays and absorbs this piece.
    virtual void MergeGun(BaseGun* gun);

    // Merge, swap or place (see GunTakeCell).
    bool TakeCell(Cell* cell) override;
    void Nail(Cell* cell, bool isClearPrevious) override;
    // Rewrites the profile's entry of the current cell with this piece.
    void UpdateToData();
    // Leaves the board: its cell's entry is removed from the profile, back to the pool.
    void Deactive() override;
    // Leaves the board without touching the profile.
    void DeactiveNoSave();
    void Reset() override;
    // Back to the position of its cell.
    void DropOut() override;

    virtual std::string GetGunSprite() const { return ""; }
    virtual void UpdateLevelText();
    // The end of the merge animation.
    virtual void fxLevelUpDone();
    // Shows the recommendation highlight for 5 seconds.
    void ActiveRecommendEffect();

protected:
    // Draws every picture of the piece, its level text included, on the sorting layer.
    void DrawOnLayer(const std::string& layer);
    // Takes the piece off the manager's list of its form.
    virtual void LeaveManagerList() {}

private:
    Ref<Text> m_UIText;
    Ref<Image> m_LevelBadge;  // the plate behind the level text, coloured by the level's tier
    Ref<ParticleEmitter> m_EffectGunUp;

    Routine RecommendRoutine();
};

}  // namespace korvanta
