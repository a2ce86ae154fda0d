#pragma once

#include "platform/scene_manager.h"

namespace korvanta {

class Resources;

// The scene source that builds scene "<Name>" from the scene file "Scene/<Name>".
SceneSource TemplateSceneSource(Resources& resources);

}  // namespace korvanta
