/*
 * Sizes the filled part each frame from a stored share and the full bar's current width.
 * SetProgress only records the share, so the bar moves at the next OnFrame.
 */
#include "ui/ui_progress_bar.h"

#include <algorithm>
#include <cmath>

#include "platform/component_registry.h"
#include "platform/rect_transform.h"
#include "platform/text.h"

namespace korvanta {

void UIProgressBar::SetProgress(float f) { m_CurrentProgress = std::min(f, 1.0f); }

void UIProgressBar::SetTextProgress(const std::string& text) {
    if (m_TextProgress) m_TextProgress->SetText(text);
}

float UIProgressBar::FullWidth() const { return m_FullProgressBar ? std::fabs(m_FullProgressBar->Size().x) : 0.0f; }

void UIProgressBar::OnEnabled() {
    m_MaxProgressSize = FullWidth();
    // The template can write m_CurrentProgress directly, past the cap in SetProgress, so the cap
    // is applied again here.
    m_CurrentProgress = std::min(m_CurrentProgress, 1.0f);
}

void UIProgressBar::OnFrame() {
    m_MaxProgressSize = FullWidth();
    // A full width of 200 and a share of 0.25 give a fill 50 wide.
    if (m_ProgressBar) m_ProgressBar->SetSize({m_MaxProgressSize * m_CurrentProgress, m_ProgressBar->Size().y});
}

void UIProgressBar::Describe(ComponentTypeBuilder<UIProgressBar>& type) {
    type.Field("m_FullProgressBar", &UIProgressBar::m_FullProgressBar)
        .Field("m_ProgressBar", &UIProgressBar::m_ProgressBar)
        .Field("m_TextProgress", &UIProgressBar::m_TextProgress)
        .Field("m_CurrentProgress", &UIProgressBar::m_CurrentProgress);
}

}  // namespace korvanta
