/*
 * Hands out instance ids counting up from 1 and a life token that expires with its object.
 */
#include "platform/engine_object.h"

namespace korvanta {

namespace {
std::uint64_t g_NextInstanceId = 1;
}

EngineObject::EngineObject() : m_InstanceId(g_NextInstanceId++), m_Life(std::make_shared<const int>(0)) {}

EngineObject::~EngineObject() = default;

void EngineObject::ResetIdCounter() { g_NextInstanceId = 1; }

}  // namespace korvanta
