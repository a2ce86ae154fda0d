/*
 * Turns a read template into live objects in two passes. The first walks the nodes in order,
 * making each object with its transform and components; the second sets the component fields,
 * since a reference may point at a node later in the list. Pointers are kept in lists indexed like
 * the nodes, which is how node indices become objects.
 */
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/template_loader.h"
#include "platform/transform.h"

namespace korvanta {

namespace {

// The value a field gets in one instance: references into the tree point at its new objects.
FieldValue InstanceValue(const TemplateNode::ComponentEntry::Value& entry, const std::vector<GameObject*>& objects) {
    // Works on a copy, because the template is shared between instances and must keep its own
    // values.
    FieldValue value = entry.value;
    const auto objectAt = [&](int node) { return node < 0 ? nullptr : objects[static_cast<std::size_t>(node)]; };
    if (value.kind != FieldKind::OBJECT_REF && value.kind != FieldKind::COMPONENT_REF) return value;
    if (!entry.field->isArray) {
        value.object = objectAt(entry.refNodes.front());
        return value;
    }
    // refNodes runs parallel to items; an entry of -1 becomes a null pointer.
    for (std::size_t i = 0; i < value.items.size(); ++i) value.items[i].object = objectAt(entry.refNodes[i]);
    return value;
}

}  // namespace

std::vector<GameObject*> ObjectTemplate::Build(Transform* parent) const {
    std::vector<GameObject*> objects;
    std::vector<std::vector<Component*>> components;
    objects.reserve(m_Nodes.size());
    for (const TemplateNode& node : m_Nodes) {
        // Parents come before children in m_Nodes, so the parent's object already exists here; a
        // root goes under the caller's parent, which may be null.
        Transform* under = node.parent < 0 ? parent : &objects[static_cast<std::size_t>(node.parent)]->transform();
        GameObject* object = GameObject::Create(node.name, under);
        object->SetTag(node.tag);
        object->SetLayer(node.layer);
        Transform& t = object->transform();
        t.SetLocalPosition(node.position);
        t.SetLocalZ(node.z);
        t.SetLocalRotation(node.rotation);
        t.SetLocalScale(node.scale);
        object->SetActive(node.active);
        std::vector<Component*>& made = components.emplace_back();
        for (const TemplateNode::ComponentEntry& entry : node.components) {
            Component* component = entry.type->AddTo(*object);
            // Only a Behaviour can be switched off; for other components the enabled flag has no
            // effect.
            if (auto* behaviour = dynamic_cast<Behaviour*>(component); behaviour != nullptr && !entry.enabled) {
                behaviour->SetEnabled(false);
            }
            made.push_back(component);
        }
        objects.push_back(object);
    }
    for (std::size_t n = 0; n < m_Nodes.size(); ++n) {
        const TemplateNode& node = m_Nodes[n];
        for (std::size_t c = 0; c < node.components.size(); ++c) {
            for (const auto& entry : node.components[c].values) {
                // A refused value is logged and skipped, and the rest of the tree is still filled
                // in.
                if (!entry.field->set(*components[n][c], InstanceValue(entry, objects))) {
                    Log::Warn(m_FileName + ": " + node.name + ": " + node.components[c].type->Name() + "." +
                               entry.field->name + ": " +
                               (entry.field->kind == FieldKind::COMPONENT_REF ? "the object referred to has no such component"
                                                                              : "the component refused the value"));
                }
            }
        }
    }
    std::vector<GameObject*> roots;
    for (const int root : Roots()) roots.push_back(objects[static_cast<std::size_t>(root)]);
    return roots;
}

}  // namespace korvanta
