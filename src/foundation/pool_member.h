#pragma once

#include <memory>

#include "platform/component.h"

namespace korvanta {

class Pool;

// The marker of an instance made by a Pool: the pool it goes back to, and whether it is
// waiting on that pool's free stack right now.
class PoolMember : public Component {
public:
    // Empty once the pool has been released.
    std::weak_ptr<Pool> myPool;
    bool m_IsWaiting = false;
};

}  // namespace korvanta
