#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/math_types.h"
#include "platform/ref.h"

namespace korvanta {

class ObjectTemplate;

// The kinds of value a template field can hold (see assets/README.md, "Templates").
enum class FieldKind {
    INT,
    FLOAT,
    BOOL,
    STRING,
    VEC2,
    COLOR,
    ENUM,       // a name from the field's list, or one of its numbers
    OBJECT_REF, // {"ref": "path"} to an object of the same template
    COMPONENT_REF, // the same, naming the object that holds the component
    TEMPLATE,   // {"asset": "Enemy/Enemy_1"}: another template, shared, never copied
    JSON,       // any JSON value, handed over as compact JSON text
};

// A field value read from a template, already checked against its field's kind.
struct FieldValue {
    FieldKind kind = FieldKind::INT;
    std::int64_t integer = 0;
    double number = 0.0;
    bool boolean = false;
    std::string text;
    Vec2 vec2{};
    Color color{};
    GameObject* object = nullptr;             // OBJECT_REF, COMPONENT_REF (null: no reference)
    const ObjectTemplate* asset = nullptr;    // TEMPLATE (null: no reference)
    std::vector<FieldValue> items;            // arrays
};

// One declared field of a component type. set returns false when the value cannot be
// stored (a component reference whose object lacks that component).
struct FieldInfo {
    std::string name;
    FieldKind kind = FieldKind::INT;
    bool isArray = false;
    std::vector<std::pair<std::string, int>> enumValues;
    std::function<bool(Component&, const FieldValue&)> set;
};

namespace field_detail {

template <class M> struct Traits;
template <> struct Traits<int> {
    static constexpr FieldKind kind = FieldKind::INT;
    static bool Read(const FieldValue& v, int& out) { out = static_cast<int>(v.integer); return true; }
};
template <> struct Traits<float> {
    static constexpr FieldKind kind = FieldKind::FLOAT;
    static bool Read(const FieldValue& v, float& out) { out = static_cast<float>(v.number); return true; }
};
template <> struct Traits<double> {
    static constexpr FieldKind kind = FieldKind::FLOAT;
    static bool Read(const FieldValue& v, double& out) { out = v.number; return true; }
};
template <> struct Traits<bool> {
    static constexpr FieldKind kind = FieldKind::BOOL;
    static bool Read(const FieldValue& v, bool& out) { out = v.boolean; return true; }
};
template <> struct Traits<std::string> {
    static constexpr FieldKind kind = FieldKind::STRING;
    static bool Read(const FieldValue& v, std::string& out) { out = v.text; return true; }
};
template <> struct Traits<Vec2> {
    static constexpr FieldKind kind = FieldKind::VEC2;
    static bool Read(const FieldValue& v, Vec2& out) { out = v.vec2; return true; }
};
template <> struct Traits<Color> {
    static constexpr FieldKind kind = FieldKind::COLOR;
    static bool Read(const FieldValue& v, Color& out) { out = v.color; return true; }
};
template <> struct Traits<const ObjectTemplate*> {
    static constexpr FieldKind kind = FieldKind::TEMPLATE;
    static bool Read(const FieldValue& v, const ObjectTemplate*& out) { out = v.asset; return true; }
};
template <> struct Traits<Ref<GameObject>> {
    static constexpr FieldKind kind = FieldKind::OBJECT_REF;
    static bool Read(const FieldValue& v, Ref<GameObject>& out) { out = v.object; return true; }
};
template <class C> struct Traits<Ref<C>> {
    static_assert(std::is_base_of_v<Component, C>, "references name a GameObject or a Component type");
    static constexpr FieldKind kind = FieldKind::COMPONENT_REF;
    static bool Read(const FieldValue& v, Ref<C>& out) {
        if (v.object == nullptr) { out = nullptr; return true; }
        C* found = v.object->GetComponent<C>();
        out = found;
        return found != nullptr;
    }
};
template <class E> struct Traits<std::vector<E>> {
    static constexpr FieldKind kind = Traits<E>::kind;
    static bool Read(const FieldValue& v, std::vector<E>& out) {
        out.assign(v.items.size(), E{});
        bool ok = true;
        for (std::size_t i = 0; i < v.items.size(); ++i) ok = Traits<E>::Read(v.items[i], out[i]) && ok;
        return ok;
    }
};

template <class M> constexpr bool kIsArray = false;
template <class E> constexpr bool kIsArray<std::vector<E>> = true;

}  // namespace field_detail

// How one component type is made, filled from a template, and called by method name.
class ComponentType {
public:
    ComponentType(std::string name, std::type_index type, std::function<Component*(GameObject&)> factory)
        : m_Name(std::move(name)), m_Type(type), m_Factory(std::move(factory)) {}

    const std::string& Name() const { return m_Name; }
    std::type_index Type() const { return m_Type; }
    // Attaches a new component of this type to the object.
    Component* AddTo(GameObject& object) const { return m_Factory(object); }

    const FieldInfo* FindField(std::string_view name) const;
    // Calls the named method on component (which must be of this type); false when there
    // is no such method.
    bool Call(Component& component, std::string_view method) const;

    void AddField(FieldInfo field) { m_Fields.push_back(std::move(field)); }
    void AddMethod(std::string name, std::function<void(Component&)> fn) { m_Methods[std::move(name)] = std::move(fn); }

private:
    std::string m_Name;
    std::type_index m_Type;
    std::function<Component*(GameObject&)> m_Factory;
    std::vector<FieldInfo> m_Fields;
    std::map<std::string, std::function<void(Component&)>, std::less<>> m_Methods;
};

template <class T>
class ComponentTypeBuilder;

namespace field_detail {

// The class whose Describe a type finds: its own, or the nearest base class's.
template <class B> B DescribedBy(void (*)(ComponentTypeBuilder<B>&));
template <class T> using DescribedBy_t = decltype(DescribedBy(&T::Describe));

}  // namespace field_detail

// Declares the fields and methods of component type T:
//     registry.Register<Cell>("Cell").Field("m_Id", &Cell::m_Id).Method("OnClick", &Cell::OnClick);
template <class T>
class ComponentTypeBuilder {
public:
    explicit ComponentTypeBuilder(ComponentType& type) : m_Type(&type) {}

    // int, float, double, bool, std::string, Vec2, Color, const ObjectTemplate*, Ref<GameObject>,
    // Ref<SomeComponent>, and std::vector of any of these.
    template <class M, class Owner>
    ComponentTypeBuilder& Field(std::string name, M Owner::*member) {
        static_assert(std::is_base_of_v<Owner, T>, "the field belongs to this component type");
        using Traits = field_detail::Traits<M>;
        m_Type->AddField(FieldInfo{std::move(name), Traits::kind, field_detail::kIsArray<M>, {},
                                   [member](Component& c, const FieldValue& v) {
                                       return Traits::Read(v, static_cast<T&>(c).*member);
                                   }});
        return *this;
    }

    // An enum field, written in templates as one of the names or its number.
    template <class E, class Owner>
    ComponentTypeBuilder& Enum(std::string name, E Owner::*member, std::initializer_list<std::pair<const char*, E>> values) {
        return Enum(std::move(name), member, std::vector<std::pair<const char*, E>>(values));
    }
    // The same with the names kept in a table of their own.
    template <class E, class Owner>
    ComponentTypeBuilder& Enum(std::string name, E Owner::*member, const std::vector<std::pair<const char*, E>>& values) {
        static_assert(std::is_enum_v<E>, "Enum takes an enum member");
        static_assert(std::is_base_of_v<Owner, T>, "the field belongs to this component type");
        std::vector<std::pair<std::string, int>> table;
        for (const auto& [n, e] : values) table.emplace_back(n, static_cast<int>(e));
        m_Type->AddField(FieldInfo{std::move(name), FieldKind::ENUM, false, std::move(table),
                                   [member](Component& c, const FieldValue& v) {
                                       static_cast<T&>(c).*member = static_cast<E>(v.integer);
                                       return true;
                                   }});
        return *this;
    }

    // Any JSON value, stored as its compact text for the component to read itself.
    template <class Owner>
    ComponentTypeBuilder& Json(std::string name, std::string Owner::*member) {
        static_assert(std::is_base_of_v<Owner, T>, "the field belongs to this component type");
        m_Type->AddField(FieldInfo{std::move(name), FieldKind::JSON, false, {},
                                   [member](Component& c, const FieldValue& v) {
                                       static_cast<T&>(c).*member = v.text;
                                       return true;
                                   }});
        return *this;
    }

    // A field stored by the component's own code (a sprite found by its path, say). set gets
    // the value already checked against kind and returns false when it cannot be used.
    ComponentTypeBuilder& Custom(std::string name, FieldKind kind, std::function<bool(T&, const FieldValue&)> set) {
        m_Type->AddField(FieldInfo{std::move(name), kind, false, {},
                                   [set = std::move(set)](Component& c, const FieldValue& v) {
                                       return set(static_cast<T&>(c), v);
                                   }});
        return *this;
    }

    // The fields and methods a base class describes in its own Describe, for this type too:
    //     void Gun::Describe(ComponentTypeBuilder<Gun>& type) { type.Inherit<BaseGun>().Field(...); }
    template <class Base>
    ComponentTypeBuilder& Inherit() {
        static_assert(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>, "Inherit takes a base class");
        using Described = field_detail::DescribedBy_t<Base>;
        ComponentTypeBuilder<Described> base(*m_Type);
        Described::Describe(base);
        return *this;
    }

    // A method that buttons, animation events and SendMessage call by name.
    template <class Owner>
    ComponentTypeBuilder& Method(std::string name, void (Owner::*method)()) {
        static_assert(std::is_base_of_v<Owner, T>, "the method belongs to this component type");
        m_Type->AddMethod(std::move(name), [method](Component& c) { (static_cast<T&>(c).*method)(); });
        return *this;
    }

private:
    ComponentType* m_Type;
};

// Maps component type names to their ComponentType. Filled at start-up by each module's
// Register<Module>Components(ComponentRegistry&); registering a name again replaces it (the
// templates read before keep the old one), so the registration functions can run more than
// once (tests call them in their fixtures).
// The registry is static configuration: ResetAllProcessState leaves it alone.
class ComponentRegistry {
public:
    static ComponentRegistry& Instance();

    template <class T>
    ComponentTypeBuilder<T> Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T>, "Register takes a Component type");
        ComponentType& type = Add(std::make_unique<ComponentType>(
            std::move(name), std::type_index(typeid(T)),
            [](GameObject& object) -> Component* { return object.AddComponent<T>(); }));
        ComponentTypeBuilder<T> builder(type);
        // A component describes its fields in static void Describe(ComponentTypeBuilder<T>&);
        // a type without its own has the fields of the nearest base class that describes them.
        if constexpr (requires { T::Describe(builder); }) {
            T::Describe(builder);
        } else if constexpr (requires { &T::Describe; }) {
            builder.template Inherit<field_detail::DescribedBy_t<T>>();
        }
        return builder;
    }

    const ComponentType* Find(std::string_view name) const;
    // The registration of the component's own (most derived) type, or nullptr.
    const ComponentType* TypeOf(const Component& component) const;
    // Calls the method registered under this name for the component's type.
    bool Call(Component& component, std::string_view method) const;

private:
    ComponentType& Add(std::unique_ptr<ComponentType> type);

    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> m_ByName;
    std::map<std::type_index, const ComponentType*> m_ByType;
    std::vector<std::unique_ptr<ComponentType>> m_Retired;  // replaced, still referred to
};

// The engine's own components (sprites, colliders, UI …) are registered here.
void RegisterPlatformComponents(ComponentRegistry& registry);

}  // namespace korvanta
