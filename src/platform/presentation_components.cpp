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

void RegisterPresentationComponents(ComponentRegistry& registry) {
    registry.Register<Camera>("Camera")
        .Field("m_OrthographicSize", &Camera::m_OrthographicSize)
        .Field("m_BackgroundColor", &Camera::m_BackgroundColor);
    registry.Register<CameraShake>("CameraShake")
        .Field("m_Strength", &CameraShake::m_Strength)
        .Field("m_Duration", &CameraShake::m_Duration);
    registry.Register<SpriteRenderer>("SpriteRenderer")
        .Field("m_Sprite", &SpriteRenderer::m_Sprite)
        .Field("m_Color", &SpriteRenderer::m_Color)
        .Field("m_Size", &SpriteRenderer::m_Size)
        .Field("m_Pivot", &SpriteRenderer::m_Pivot)
        .Field("m_FlipX", &SpriteRenderer::m_FlipX)
        .Field("m_FlipY", &SpriteRenderer::m_FlipY)
        .Field("m_SortingLayer", &SpriteRenderer::m_SortingLayer)
        .Field("m_OrderInLayer", &SpriteRenderer::m_OrderInLayer);
    registry.Register<LineRenderer>("LineRenderer")
        .Field("m_Texture", &LineRenderer::m_Texture)
        .Field("m_Color", &LineRenderer::m_Color)
        .Field("m_Width", &LineRenderer::m_Width)
        .Field("m_UseWorldSpace", &LineRenderer::m_UseWorldSpace)
        .Field("m_Start", &LineRenderer::m_Start)
        .Field("m_End", &LineRenderer::m_End)
        .Field("m_SortingLayer", &LineRenderer::m_SortingLayer)
        .Field("m_OrderInLayer", &LineRenderer::m_OrderInLayer);
    registry.Register<ParticleEmitter>("ParticleEmitter")
        .Field("m_Sprite", &ParticleEmitter::m_Sprite)
        .Field("m_StartColor", &ParticleEmitter::m_StartColor)
        .Field("m_StartSize", &ParticleEmitter::m_StartSize)
        .Field("m_StartSpeed", &ParticleEmitter::m_StartSpeed)
        .Field("m_Lifetime", &ParticleEmitter::m_Lifetime)
        .Field("m_Rate", &ParticleEmitter::m_Rate)
        .Field("m_Burst", &ParticleEmitter::m_Burst)
        .Field("m_Duration", &ParticleEmitter::m_Duration)
        .Field("m_Loop", &ParticleEmitter::m_Loop)
        .Field("m_PlayOnEnable", &ParticleEmitter::m_PlayOnEnable)
        .Field("m_Gravity", &ParticleEmitter::m_Gravity)
        .Field("m_SortingLayer", &ParticleEmitter::m_SortingLayer)
        .Field("m_OrderInLayer", &ParticleEmitter::m_OrderInLayer)
        .Method("Play", &ParticleEmitter::Play)
        .Method("Stop", &ParticleEmitter::Stop);
    registry.Register<Canvas>("Canvas")
        .Enum("m_RenderMode", &Canvas::m_RenderMode,
              {{"SCREEN_SPACE", Canvas::RenderMode::SCREEN_SPACE}, {"WORLD_SPACE", Canvas::RenderMode::WORLD_SPACE}})
        .Field("m_ReferenceResolution", &Canvas::m_ReferenceResolution)
        .Field("m_SortingOrder", &Canvas::m_SortingOrder)
        .Field("m_Size", &Canvas::m_Size)
        .Field("m_SortingLayer", &Canvas::m_SortingLayer)
        .Field("m_OrderInLayer", &Canvas::m_OrderInLayer);
    registry.Register<RectTransform>("RectTransform")
        .Field("m_AnchorMin", &RectTransform::m_AnchorMin)
        .Field("m_AnchorMax", &RectTransform::m_AnchorMax)
        .Field("m_Pivot", &RectTransform::m_Pivot)
        .Field("m_SizeDelta", &RectTransform::m_SizeDelta)
        .Field("m_StackOnShow", &RectTransform::m_StackOnShow);
    registry.Register<Image>("Image")
        .Field("m_Sprite", &Image::m_Sprite)
        .Field("m_Color", &Image::m_Color)
        .Field("m_RaycastTarget", &Image::m_RaycastTarget)
        .Enum("m_FillMethod", &Image::m_FillMethod,
              {{"NONE", Image::Fill::NONE}, {"HORIZONTAL", Image::Fill::HORIZONTAL}, {"RADIAL_360", Image::Fill::RADIAL_360}})
        .Field("m_FillAmount", &Image::m_FillAmount)
        .Field("m_PreserveAspect", &Image::m_PreserveAspect);
    registry.Register<Text>("Text")
        .Field("m_Text", &Text::m_Text)
        .Field("m_Color", &Text::m_Color)
        .Field("m_RaycastTarget", &Text::m_RaycastTarget)
        .Field("m_FontSize", &Text::m_FontSize)
        .Field("m_Bold", &Text::m_Bold)
        .Enum("m_Alignment", &Text::m_Alignment,
              {{"UPPER_LEFT", Text::Alignment::UPPER_LEFT},     {"UPPER_CENTER", Text::Alignment::UPPER_CENTER},
               {"UPPER_RIGHT", Text::Alignment::UPPER_RIGHT},   {"MIDDLE_LEFT", Text::Alignment::MIDDLE_LEFT},
               {"MIDDLE_CENTER", Text::Alignment::MIDDLE_CENTER}, {"MIDDLE_RIGHT", Text::Alignment::MIDDLE_RIGHT},
               {"LOWER_LEFT", Text::Alignment::LOWER_LEFT},     {"LOWER_CENTER", Text::Alignment::LOWER_CENTER},
               {"LOWER_RIGHT", Text::Alignment::LOWER_RIGHT}})
        .Field("m_Outline", &Text::m_Outline)
        .Field("m_OutlineColor", &Text::m_OutlineColor)
        .Field("m_OutlineWidth", &Text::m_OutlineWidth);
    registry.Register<Button>("Button")
        .Field("m_Interactable", &Button::m_Interactable)
        .Field("m_PressedColor", &Button::m_PressedColor)
        .Field("m_DisabledColor", &Button::m_DisabledColor)
        .Field("m_OnClickTarget", &Button::m_OnClickTarget)
        .Field("m_OnClickMethod", &Button::m_OnClickMethod);
    registry.Register<CanvasGroup>("CanvasGroup")
        .Field("m_Alpha", &CanvasGroup::m_Alpha)
        .Field("m_Interactable", &CanvasGroup::m_Interactable)
        .Field("m_BlocksRaycasts", &CanvasGroup::m_BlocksRaycasts);
    registry.Register<GridLayout>("GridLayout")
        .Field("m_CellSize", &GridLayout::m_CellSize)
        .Field("m_Spacing", &GridLayout::m_Spacing)
        .Field("m_Padding", &GridLayout::m_Padding)
        .Field("m_Columns", &GridLayout::m_Columns)
        .Field("m_FitHeight", &GridLayout::m_FitHeight);
}

}  // namespace korvanta
