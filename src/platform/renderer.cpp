/*
 * Registers the two sorting fields of Renderer, so a template can set the draw order.
 */
#include "platform/renderer.h"

#include "platform/component_registry.h"

namespace korvanta {

void Renderer::Describe(ComponentTypeBuilder<Renderer>& type) {
    type.Field("m_SortingLayer", &Renderer::m_SortingLayer).Field("m_OrderInLayer", &Renderer::m_OrderInLayer);
}

}  // namespace korvanta
