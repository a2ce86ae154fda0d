#pragma once

#include <optional>
#include <string_view>

namespace korvanta {

// The easing curves of tweens and animation clips. Each maps progress t in [0, 1] to an
// eased progress; every curve gives exactly 0 at t = 0 and exactly 1 at t = 1 (the back
// curves overshoot in between).
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InSine,
    OutSine,
    InOutSine,
};

class Easing {
public:
    // t is clamped to [0, 1] first.
    static float Evaluate(Ease ease, float t);
    // "Linear", "InOutQuad", "OutBack", ... (the enumerator names, exactly); nothing for an
    // unknown name.
    static std::optional<Ease> FromName(std::string_view name);
    static std::string_view Name(Ease ease);
};

}  // namespace korvanta
