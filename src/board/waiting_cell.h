#pragma once

#include "combat/cell.h"
#include "platform/ref.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class GameObject;
class Text;

// A waiting slot: packages land here. It stays locked below its unlock level; the lock is
// looked at when the slot is created and each time a wave is won ("LevelUp"), so a lost
// wave never locks an open slot again before the layout is created anew.
class WaitingCell : public Cell {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<WaitingCell>& type);
    int m_UnlockedLevel = 1;

    // Not taken and not locked.
    bool IsGoodToTake() const override;
    // Also shows the lock picture while locked.
    void SetLock(bool isLock) override;
    // Locked while the player's level is below the unlock level (never at 1 or less).
    void UpdateStatus();
    // Shows "Lv " and the level on the lock.
    void SetUnlockedLevel(int level);
    // A won wave: a slot that opens now asks for the unlocked-slot popup.
    void OnLevelUp();

    void OnCreated() override;
    void OnDestroyed() override;

private:
    Ref<GameObject> m_ImageLock;
    Ref<Text> m_TextUnlockedLevel;

    bool IsOpenAt(int level) const { return m_UnlockedLevel <= 1 || level >= m_UnlockedLevel; }
    // The unlocked-slot notice, over whatever is open.
    static void ShowUnlockedSlotPopup();
};

}  // namespace korvanta
