/*
 * Pairs the camera, renderer and UI component classes with text names in the registry it is given.
 * The names are plain strings next to the types, so renaming a class does not change the name it
 * is registered under.
 */
#include "platform/presentation_components.h"

#include "platform/button.h"
#include "platform/camera.h"
#include "platform/camera_shake.h"
#include "platform/canvas.h"
#include "platform/canvas_group.h"
#include "platform/component_registry.h"
#include "platform/grid_layout.h"
#include "platform/image.h"
#include "platform/line_renderer.h"
#include "platform/particle_emitter.h"
#include "platform/rect_transform.h"
#include "platform/sprite_renderer.h"
#include "platform/text.h"

namespace korvanta {

// Keeps nothing itself; a new presentation component needs its header included above and a line of
// its own here.
void RegisterPresentationComponents(ComponentRegistry& registry) {
    registry.Register<Camera>("Camera");
    registry.Register<CameraShake>("CameraShake");
    registry.Register<SpriteRenderer>("SpriteRenderer");
    registry.Register<LineRenderer>("LineRenderer");
    registry.Register<ParticleEmitter>("ParticleEmitter");
    registry.Register<Canvas>("Canvas");
    registry.Register<RectTransform>("RectTransform");
    registry.Register<Image>("Image");
    registry.Register<Text>("Text");
    registry.Register<Button>("Button");
    registry.Register<CanvasGroup>("CanvasGroup");
    registry.Register<GridLayout>("GridLayout");
}

}  // namespace korvanta
