#include "flow/flow_components.h"

#include "flow/loading_start.h"
#include "platform/animator.h"
#include "platform/component_registry.h"
#include "platform/rect_transform.h"

namespace korvanta {

void RegisterFlowComponents(ComponentRegistry& registry) {
    registry.Register<LoadingStart>("LoadingStart")
        .Field("m_ImageLoadingProgress", &LoadingStart::m_ImageLoadingProgress)
        .Field("m_Animator", &LoadingStart::m_Animator)
        .Method("OnDisappearAnimationDone", &LoadingStart::OnDisappearAnimationDone);
}

}  // namespace korvanta
