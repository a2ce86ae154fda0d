#include "platform/motion_components.h"

#include "platform/animator.h"
#include "platform/box_collider_2d.h"
#include "platform/circle_collider_2d.h"
#include "platform/component_registry.h"

namespace korvanta {

void RegisterMotionComponents(ComponentRegistry& registry) {
    registry.Register<CircleCollider2D>("CircleCollider2D")
        .Field("m_IsTrigger", &CircleCollider2D::m_IsTrigger)
        .Field("m_Offset", &CircleCollider2D::m_Offset)
        .Field("m_Radius", &CircleCollider2D::m_Radius);
    registry.Register<BoxCollider2D>("BoxCollider2D")
        .Field("m_IsTrigger", &BoxCollider2D::m_IsTrigger)
        .Field("m_Offset", &BoxCollider2D::m_Offset)
        .Field("m_Size", &BoxCollider2D::m_Size);
    registry.Register<Animator>("Animator")
        .Json("m_Controller", &Animator::m_Controller)
        .Field("m_ControllerPath", &Animator::m_ControllerPath)
        .Field("m_UnscaledTime", &Animator::m_UnscaledTime);
}

}  // namespace korvanta
