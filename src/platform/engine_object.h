#pragma once

#include <cstdint>
#include <memory>

namespace korvanta {

// The common base of game objects and components: an instance id and a life token
// that handles (Ref<T>) watch, so a handle knows when its object has been destroyed.
class EngineObject {
public:
    EngineObject();
    virtual ~EngineObject();
    EngineObject(const EngineObject&) = delete;
    EngineObject& operator=(const EngineObject&) = delete;

    // Unique within the process run; restarts at 1 after ResetAllProcessState().
    std::uint64_t InstanceId() const { return m_InstanceId; }
    std::weak_ptr<const void> LifeToken() const { return m_Life; }

    static void ResetIdCounter();

private:
    std::uint64_t m_InstanceId;
    std::shared_ptr<const int> m_Life;
};

}  // namespace korvanta
