#pragma once

namespace korvanta {

class ComponentRegistry;

// Registers the board's components (cells, layouts, the board, guns and packages) with
// their template fields.
void RegisterBoardComponents(ComponentRegistry& registry);

}  // namespace korvanta
