#pragma once

#include <memory>
#include <type_traits>

#include "platform/engine_object.h"

namespace korvanta {

// A handle to a GameObject or Component. Get() returns nullptr once the object has been
// destroyed (destruction happens at the end of the frame in which Destroy was asked for;
// GameObject::IsDestroying() tells about a pending one).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_Object(object) {
        if (object != nullptr) m_Life = static_cast<const EngineObject*>(object)->LifeToken();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return m_Life.expired() ? nullptr : m_Object; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return !m_Life.expired(); }
    void Reset() { *this = Ref(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    T* m_Object = nullptr;
    std::weak_ptr<const void> m_Life;
};

}  // namespace korvanta
