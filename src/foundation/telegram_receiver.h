#pragma once

#include <vector>

#include "foundation/ingame_type.h"
#include "foundation/telegram.h"

namespace korvanta {

// What the message dispatcher delivers to: an in-game object that handles a Telegram.
class TelegramReceiver {
public:
    // True when the message was handled.
    virtual bool HandleMessage(const Telegram& /*msg*/) { return false; }

protected:
    ~TelegramReceiver() = default;
};

// Where the dispatcher finds its receivers: the entity registry of the in-game objects
// installs one at start-up, and without it every message is dropped.
class TelegramDirectory {
public:
    // The registered receiver of that id, nullptr when there is none.
    virtual TelegramReceiver* Find(int id) const = 0;
    // Every registered receiver of one type, in registration order.
    virtual std::vector<TelegramReceiver*> AllOfType(IngameType type) const = 0;

protected:
    ~TelegramDirectory() = default;
};

}  // namespace korvanta
