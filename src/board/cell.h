#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace korvanta {

class IngameObject;

// One tile of a level layout. Only its occupant so far: the layout fields (id, kind, lock,
// picture, collider) come with the board.
class Cell : public Behaviour {
public:
    // An occupant is present (and still exists).
    bool IsTaken() const { return GetInTileObject() != nullptr; }
    void TakeObject(IngameObject* obj) { m_InTileObject = obj; }
    void ClearCell() { m_InTileObject.Reset(); }
    IngameObject* GetInTileObject() const { return m_InTileObject.Get(); }

    Ref<IngameObject> m_InTileObject;
};

}  // namespace korvanta
