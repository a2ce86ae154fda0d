#pragma once

#include <cstddef>
#include <vector>

#include "platform/game_object.h"
#include "platform/ref.h"
#include "platform/transform.h"

namespace korvanta {

class ObjectTemplate;

// The widget copies of one template under one parent that a screen reuses between openings.
// It only grows; the screen shows and hides the entries itself.
template <class T>
class MiniPool {
public:
    // Makes copies of tmpl under parent (at scale 1) until there are amount of them. A
    // template without a T makes nothing.
    void Init(int amount, const ObjectTemplate* tmpl, Transform* parent) {
        while (static_cast<int>(m_Items.size()) < amount) {
            GameObject* copy = GameObject::Instantiate(tmpl, parent);
            T* widget = copy != nullptr ? copy->GetComponent<T>() : nullptr;
            if (widget == nullptr) {
                GameObject::Destroy(copy);
                return;
            }
            copy->transform().SetLocalScale({1.0f, 1.0f});
            m_Items.emplace_back(widget);
        }
    }

    std::size_t Count() const { return m_Items.size(); }
    // nullptr for an index out of range or a destroyed copy.
    T* At(std::size_t index) const { return index < m_Items.size() ? m_Items[index].Get() : nullptr; }
    void HideAll() const {
        for (const Ref<T>& item : m_Items) {
            if (item) item->gameObject().SetActive(false);
        }
    }
    // Shows the first count entries and hides the rest.
    void ShowFirst(std::size_t count) const {
        for (std::size_t i = 0; i < m_Items.size(); ++i) {
            if (m_Items[i]) m_Items[i]->gameObject().SetActive(i < count);
        }
    }

private:
    std::vector<Ref<T>> m_Items;
};

}  // namespace korvanta
