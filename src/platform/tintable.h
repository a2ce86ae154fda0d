#pragma once

#include "platform/math_types.h"

namespace korvanta {

// A component whose colour animators and tweens may change: sprite renderers, images, texts
// and canvas groups implement it (a canvas group keeps only the alpha). Opacity is the
// alpha of the tint. Animators and tweens change the first Tintable component of their
// target object.
class Tintable {
public:
    virtual ~Tintable() = default;
    virtual Color GetTint() const = 0;
    virtual void SetTint(Color color) = 0;
};

}  // namespace korvanta
