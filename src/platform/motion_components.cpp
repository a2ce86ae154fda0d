/*
 * Registers three component types with the registry it is given, each under a string equal to its
 * class name.
 */
#include "platform/motion_components.h"

#include "platform/animator.h"
#include "platform/box_collider_2d.h"
#include "platform/circle_collider_2d.h"
#include "platform/component_registry.h"

namespace korvanta {

void RegisterMotionComponents(ComponentRegistry& registry) {
    registry.Register<CircleCollider2D>("CircleCollider2D");
    registry.Register<BoxCollider2D>("BoxCollider2D");
    registry.Register<Animator>("Animator");
}

}  // namespace korvanta
