#pragma once

#include "foundation/big_number.h"
#include "platform/ref.h"
#include "ui/ui_canvas.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class Text;

// The gold earned while the app was closed: paid when the popup closes, three times over
// after a completed video.
class PopupOfflineIncome : public UICanvas {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<PopupOfflineIncome>& type);
    static constexpr int kVideoFactor = 3;

    Ref<Text> m_TextBaseIncome;
    Ref<Text> m_TextDoubleIncome;
    BigNumber m_Income;

    void Setup(const BigNumber& income);
    void OnWatch();
    // Every close pays the income held, once.
    void OnClose() override;
    // Covered by a popup that closed it (an offer over it): paid as if collected, and not
    // shown again.
    void OnCovered() override;

    void OnScreenRequest(const ScreenRequest& request) override;
    void OnCreated() override;

private:
    void Pay();
    bool m_IsPaid = true;
};

}  // namespace korvanta
