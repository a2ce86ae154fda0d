#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "platform/engine_object.h"

namespace korvanta {

// A callback without arguments for the event bus. Built from an object and one of its
// methods, it equals every other listener of the same object and method, so a freshly
// built one stops an earlier registration. A listener of a scene object (a component or
// game object) is not called once that object has been destroyed. A listener built from a
// plain function equals only its own copies.
class EventListener {
public:
    // method may be declared in a base class of C.
    template <class C, class B>
        requires std::is_base_of_v<B, C>
    static EventListener Bind(C* object, void (B::*method)()) {
        EventListener listener;
        if constexpr (std::is_polymorphic_v<C>) {
            listener.m_Object = dynamic_cast<const void*>(object);
        } else {
            listener.m_Object = object;
        }
        listener.m_MethodType = &typeid(method);
        static_assert(sizeof(method) <= sizeof(listener.m_Method), "method pointer too large");
        std::memcpy(listener.m_Method.data(), &method, sizeof(method));
        if constexpr (std::is_base_of_v<EngineObject, C>) {
            listener.m_Life = static_cast<const EngineObject*>(object)->LifeToken();
            listener.m_Watched = true;
        }
        B* receiver = object;
        listener.m_Call = [receiver, method] { (receiver->*method)(); };
        return listener;
    }

    // A listener of no object.
    explicit EventListener(std::function<void()> call)
        : m_Call(std::move(call)), m_Identity(std::make_shared<const int>(0)) {}

    // False once its scene object has been destroyed.
    bool IsAlive() const { return !m_Watched || !m_Life.expired(); }
    // Calls it when it is alive.
    void Invoke() const {
        if (IsAlive() && m_Call) m_Call();
    }

    friend bool operator==(const EventListener& a, const EventListener& b) {
        if (a.m_Identity || b.m_Identity) return a.m_Identity == b.m_Identity;
        return a.m_Object == b.m_Object && *a.m_MethodType == *b.m_MethodType && a.m_Method == b.m_Method;
    }

private:
    EventListener() = default;

    const void* m_Object = nullptr;
    const std::type_info* m_MethodType = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> m_Method{};
    std::weak_ptr<const void> m_Life;
    bool m_Watched = false;
    std::function<void()> m_Call;
    std::shared_ptr<const int> m_Identity;
};

}  // namespace korvanta
