#pragma once

#include <string>

#include "platform/component.h"
#include "platform/ref.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class RectTransform;
class Text;

// A bar whose filled part is the share m_CurrentProgress (at most 1) of the full bar's width.
class UIProgressBar : public Behaviour {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<UIProgressBar>& type);
    Ref<RectTransform> m_FullProgressBar;
    Ref<RectTransform> m_ProgressBar;
    Ref<Text> m_TextProgress;
    float m_MaxProgressSize = 0.0f;
    float m_CurrentProgress = 0.0f;

    void SetProgress(float f);
    void SetTextProgress(const std::string& text);

    void OnEnabled() override;
    void OnFrame() override;

private:
    float FullWidth() const;
};

}  // namespace korvanta
