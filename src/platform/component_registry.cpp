/*
 * Holds component types by name, which owns them, and by C++ type, which points at the same
 * entries. Add keeps both maps in step, and Call goes from a component's type to its named method.
 */
#include "platform/component_registry.h"

namespace korvanta {

// The first field declared wins if two share a name.
const FieldInfo* ComponentType::FindField(std::string_view name) const {
    for (const FieldInfo& field : m_Fields) {
        if (field.name == name) return &field;
    }
    return nullptr;
}

bool ComponentType::Call(Component& component, std::string_view method) const {
    const auto it = m_Methods.find(method);
    if (it == m_Methods.end()) return false;
    it->second(component);
    return true;
}

ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry registry;
    return registry;
}

ComponentType& ComponentRegistry::Add(std::unique_ptr<ComponentType> type) {
    if (const auto old = m_ByName.find(type->Name()); old != m_ByName.end()) {
        // The old entry's own type is erased, because the replacement may register a different
        // class under this name.
        m_ByType.erase(old->second->Type());
        // Templates read before keep pointing at the old registration.
        m_Retired.push_back(std::move(old->second));
        m_ByName.erase(old);
    }
    // Taken before the move below empties the pointer; the object itself stays where it is.
    ComponentType& added = *type;
    m_ByType[added.Type()] = &added;
    m_ByName.emplace(added.Name(), std::move(type));
    return added;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    const auto it = m_ByName.find(name);
    return it == m_ByName.end() ? nullptr : it->second.get();
}

const ComponentType* ComponentRegistry::TypeOf(const Component& component) const {
    // typeid gives the dynamic type here, so an unregistered subclass is not found through its
    // registered base.
    const auto it = m_ByType.find(std::type_index(typeid(component)));
    return it == m_ByType.end() ? nullptr : it->second;
}

bool ComponentRegistry::Call(Component& component, std::string_view method) const {
    const ComponentType* type = TypeOf(component);
    return type != nullptr && type->Call(component, method);
}

}  // namespace korvanta
