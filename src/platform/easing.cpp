/*
 * Turns a progress value into an eased one and maps the curves to their names and back. Evaluate
 * settles both ends itself and passes only progress strictly between 0 and 1 to Curve, so the
 * formulas need not be exact at the ends. FromName and Name search the same table and thus agree
 * with each other.
 */
#include "platform/easing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace korvanta {

namespace {

constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kPi = std::numbers::pi_v<float>;

// A new curve needs an entry here, a larger array size and a case in Curve. Without the entry Name
// reports it as "Linear" and FromName does not find it.
constexpr std::array<std::pair<Ease, std::string_view>, 13> kNames{{
    {Ease::Linear, "Linear"},
    {Ease::InQuad, "InQuad"},
    {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"},
    {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"},
    {Ease::InBack, "InBack"},
    {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},
    {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"},
}};

// Two mirrored halves that meet at 0.5. Each dips past its own end: t = 0.25 gives about -0.1 and
// t = 0.75 about 1.1.
float InOutBack(float t) {
    if (t < 0.5f) {
        const float u = 2.0f * t;
        return u * u * ((kBackInOut + 1.0f) * u - kBackInOut) / 2.0f;
    }
    const float u = 2.0f * t - 2.0f;
    return (u * u * ((kBackInOut + 1.0f) * u + kBackInOut) + 2.0f) / 2.0f;
}

float Curve(Ease ease, float t) {
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
    // The second half mirrors the first: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
    case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f) / 2.0f;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::InOutCubic: return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
    // The subtracted square outweighs the cube early on, so the curve first runs backwards: t =
    // 0.5 gives about -0.088.
    case Ease::InBack: return (kBack + 1.0f) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
        const float u = t - 1.0f;
        return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack: return InOutBack(t);
    case Ease::InSine: return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine: return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0f) / 2.0f;
    }
    return t;
}

}  // namespace

// A NaN progress fails the first test and gives 0 instead of spreading into the result.
float Easing::Evaluate(Ease ease, float t) {
    // The ends are exact whatever the curve's rounding, so a finished tween lands on its target.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return Curve(ease, t);
}

std::optional<Ease> Easing::FromName(std::string_view name) {
    const auto it = std::find_if(kNames.begin(), kNames.end(), [&](const auto& entry) { return entry.second == name; });
    if (it == kNames.end()) return std::nullopt;
    return it->first;
}

std::string_view Easing::Name(Ease ease) {
    for (const auto& [value, name] : kNames) {
        if (value == ease) return name;
    }
    return "Linear";
}

}  // namespace korvanta
