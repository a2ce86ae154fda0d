/*
 * Lets a template fill the road's cell list under the field name m_Ways.
 */
#include "board/editor_way_config.h"
#include "platform/component_registry.h"

namespace korvanta {

void EditorWayConfig::Describe(ComponentTypeBuilder<EditorWayConfig>& type) {
    type.Field("m_Ways", &EditorWayConfig::m_Ways);
}

}  // namespace korvanta
