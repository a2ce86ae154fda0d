#pragma once

namespace korvanta {

// What the player's hand asks of the in-game panel above it: to show the recycle bin while a
// piece is held, and whether the panel shows its fight view (taps then fire the big gun).
// The panel carries this face; the hand finds it in the scene.
class PlayerHud {
public:
    virtual void ActiveRecycle(bool isActive) = 0;
    virtual bool IsFightView() const = 0;

protected:
    ~PlayerHud() = default;
};

}  // namespace korvanta
