#pragma once

#include <memory>
#include <vector>

#include "platform/math_types.h"
#include "platform/ref.h"

namespace korvanta {

class GameObject;
class ObjectTemplate;

// The instances of one template: a stack of free ones, made on demand, recycled on
// despawn. Instances are named after the template with a running number, "Bullet (3)".
class Pool : public std::enable_shared_from_this<Pool> {
public:
    Pool(const ObjectTemplate* prefab, int initialQty);

    // A free instance (destroyed ones are skipped) or a new one, placed, activated.
    // nullptr only when the template cannot be instantiated.
    GameObject* Spawn(Vec2 position, float rotation);
    // Deactivates obj and puts it on the free stack; an instance already waiting there
    // is left alone, so no instance is ever handed out twice.
    void Despawn(GameObject& obj);
    // Destroys the free instances; active ones stay in the scene.
    void DestroyFree();

    std::size_t FreeCount() const { return inactive.size(); }

    int nextId = 1;

private:
    std::vector<Ref<GameObject>> inactive;
    const ObjectTemplate* prefab;
};

}  // namespace korvanta
