#pragma once

#include <string>
#include <string_view>

#include "platform/math_types.h"

namespace korvanta {

class GameObject;
class ObjectTemplate;
class Pool;

// The object pool by name, through which guns, packages, enemies, bullets, effects and
// flyers are made and recycled. Instances carry a PoolMember naming their pool.
class SimplePool {
public:
    // Makes the pool name of prefab unless one exists (an existing pool stays as it is),
    // then makes sure at least qty free instances wait in it.
    static void Preload(const ObjectTemplate* prefab, int qty, std::string_view name);
    // An instance from the pool name; nullptr (and a log line) when there is no such pool.
    static GameObject* Spawn(std::string_view name, Vec2 position, float rotation);
    // Back to its own pool. An object no pool made, or whose pool has been released, is
    // destroyed; one already waiting in its pool is left alone.
    static void Despawn(GameObject* obj);
    // Destroys the free instances of the pool name and forgets the pool; its active
    // instances are destroyed when they are despawned.
    static void Release(std::string_view name);

    // The pool name, nullptr when there is none.
    static Pool* Find(std::string_view name);
    // Forgets every pool.
    static void ResetForTests();
};

}  // namespace korvanta
