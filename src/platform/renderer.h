#pragma once

#include <string>

#include "platform/camera_view.h"
#include "platform/component.h"
#include "platform/painter.h"
#include "platform/sorting_layers.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

// What a renderer needs to draw itself in one frame.
struct DrawContext {
    const Painter& painter;
    const CameraView& camera;
    float deltaTime = 0.0f;  // seconds since the last drawn frame
};

// Anything in the world that draws: sprites, lines, particles, world-attached canvases.
// Drawn back to front by sorting layer, then order in layer, then scene order.
class Renderer : public Behaviour {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<Renderer>& type);

    std::string m_SortingLayer = "Default";
    int m_OrderInLayer = 0;

    SortKey Key(int sequence) const { return {SortingLayers::Order(m_SortingLayer), m_OrderInLayer, sequence}; }
    virtual void Draw(const DrawContext& context) = 0;
};

}  // namespace korvanta
