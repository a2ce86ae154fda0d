#pragma once

#include "platform/game_object.h"
#include "platform/ref.h"

namespace korvanta {

// The one active object of a type, looked up once and kept while it stays alive and active:
// the autoplay bot asks for the board and the HUD many times a second, and a walk of the
// whole scene costs more than the rest of its thinking.
template <class T>
class KnownObject {
public:
    T* Get() {
        T* known = m_Known.Get();
        if (known == nullptr || !known->gameObject().IsActiveInHierarchy()) {
            known = GameObject::FindObjectOfType<T>();
            m_Known = known;
        }
        return known;
    }

private:
    Ref<T> m_Known;
};

}  // namespace korvanta
