#pragma once

#include "platform/component.h"

namespace korvanta {

// The area near the road where the first enemy starts the big-gun tutorial; it goes away
// after that, so it starts it at most once a run.
class UITutorial_TriggerTapFire : public Behaviour {
public:
    void OnTriggerEnter(Collider2D& other) override;
};

}  // namespace korvanta
