#pragma once

#include <string>

#include "combat/cell_type.h"
#include "platform/component.h"
#include "platform/math_types.h"
#include "platform/ref.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class Collider2D;
class IngameObject;
class SpriteRenderer;

// One tile of a level layout: its id within the layout, its kind and at most one occupant.
// Gun points and waiting slots hold guns and packages; the big gun's cell holds the big gun.
class Cell : public Behaviour {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<Cell>& type);
    int id = 0;
    bool IsLocked = false;
    Ref<IngameObject> m_InTileObject;
    Ref<SpriteRenderer> m_Sprite;
    Ref<Collider2D> m_Collider;

    CellType GetCellType() const { return cellType; }
    bool IsGunPoint() const { return cellType == CellType::GUN_POINT; }
    bool IsWaitingSlot() const { return cellType == CellType::WAITING_SLOT; }
    // A gun point or a waiting slot: the cells a gun or a package may stand on.
    bool IsGunCell() const { return IsGunPoint() || IsWaitingSlot(); }

    // An occupant is present (and still exists).
    bool IsTaken() const { return GetInTileObject() != nullptr; }
    void TakeObject(IngameObject* obj);
    void ClearCell() { m_InTileObject.Reset(); }
    IngameObject* GetInTileObject() const { return m_InTileObject.Get(); }

    // A gun cell that holds nothing.
    virtual bool IsGoodToTake() const;
    // When this gun cell's occupant accepts obj for merging, the occupant absorbs it and the
    // result is true; otherwise nothing happens.
    bool TryMerge(IngameObject* obj);
    virtual void SetLock(bool isLock) { IsLocked = isLock; }

    void Init(int cellId, CellType ct);
    void SetColor(Color c);
    void SetSprite(std::string sprite);
    void SetPos(float x, float y);

private:
    CellType cellType = CellType::NONE;
};

}  // namespace korvanta
