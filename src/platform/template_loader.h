#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component_registry.h"
#include "platform/math_types.h"

namespace korvanta {

class GameObject;
class Transform;

// Finds another template by its asset path ("Enemy/Enemy_1") while a template is read.
// Returns nullptr and fills error when there is none.
using TemplateLookup = std::function<const ObjectTemplate*(std::string_view path, std::string& error)>;

// One object of a template tree, as read from its file.
struct TemplateNode {
    struct ComponentEntry {
        const ComponentType* type = nullptr;
        bool enabled = true;
        // Field values in file order; references hold node indices until instantiation.
        struct Value {
            const FieldInfo* field = nullptr;
            FieldValue value;
            std::vector<int> refNodes;  // node index of each reference (-1: none), in item order
        };
        std::vector<Value> values;
    };

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    Vec2 position{};
    float z = 0.0f;
    float rotation = 0.0f;
    Vec2 scale{1.0f, 1.0f};
    int parent = -1;  // node index, -1 for a root
    std::vector<ComponentEntry> components;
};

// An object tree read from a JSON file under assets/ (format: assets/README.md, "Templates").
// A template file holds one root object; a scene file ("Scene/<Name>") holds a list of root
// objects that share one set of references. Templates are immutable once read and are
// shared: instances never write back into them.
class ObjectTemplate {
public:
    struct ReadResult {
        std::unique_ptr<ObjectTemplate> value;
        std::string error;  // one line naming the file and the field; empty on success
    };

    // Reads and checks the whole file: JSON syntax, known keys, known component types and
    // fields, values of the right kind, references that point into the file, other
    // templates found through lookup. fileName only names the file in messages.
    static ReadResult Read(std::string_view text, std::string fileName, const ComponentRegistry& registry,
                           const TemplateLookup& lookup);

    const std::string& FileName() const { return m_FileName; }
    // A template's root object name; a scene's name.
    const std::string& Name() const { return m_Name; }
    bool IsScene() const { return m_IsScene; }
    const std::vector<TemplateNode>& Nodes() const { return m_Nodes; }
    // Node indices of the roots, in file order.
    std::vector<int> Roots() const;

    // Makes the objects and components of the tree under parent (nullptr: scene roots) and
    // fills their fields; references inside the tree point at the new objects, references to
    // other templates stay shared. Returns the new roots in file order. Called by
    // GameObject::Instantiate and the scene loader, which hold back the life-cycle calls of
    // the new objects while this runs and then run their created calls in tree order.
    std::vector<GameObject*> Build(Transform* parent) const;

private:
    ObjectTemplate() = default;
    friend class TemplateReader;

    std::string m_FileName;
    std::string m_Name;
    bool m_IsScene = false;
    std::vector<TemplateNode> m_Nodes;  // depth first, parents before children
};

}  // namespace korvanta
