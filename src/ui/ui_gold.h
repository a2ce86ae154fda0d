#pragma once

#include "platform/component.h"
#include "platform/ref.h"

namespace korvanta {

struct GoldChanged;
class Text;

// Shows the player's gold: the current amount when it appears, then every change of it.
class UIGold : public Behaviour {
public:
    Ref<Text> m_TextGold;

    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;

private:
    void ShowCurrentGold();
    void OnGoldChanged(const GoldChanged& change);
};

}  // namespace korvanta
