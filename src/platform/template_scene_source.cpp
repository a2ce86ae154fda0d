/*
 * Makes a callable that loads the template for a scene name and builds it, or reports the loader's
 * last error; it refers to resources, which must outlive it.
 */
#include "platform/template_scene_source.h"

#include <string>

#include "platform/resources.h"
#include "platform/template_loader.h"

namespace korvanta {

SceneSource TemplateSceneSource(Resources& resources) {
    return [&resources](std::string_view name, std::string& error) {
        const ObjectTemplate* scene = resources.LoadTemplate("Scene/" + std::string(name));
        if (scene == nullptr) {
            error = resources.LastError();
            return false;
        }
        scene->Build(nullptr);
        return true;
    };
}

}  // namespace korvanta
