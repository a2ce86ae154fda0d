#pragma once

#include <any>

#include "foundation/message_types.h"
#include "platform/math_types.h"

namespace korvanta {

// One typed message to an in-game object, made per message.
struct Telegram {
    int Sender = -1;
    // The receiver's id; for a message sent by type, the IngameType's value.
    int Receiver = -1;
    MessageTypes Msg = MessageTypes::Msg_None;
    // Seconds on the game clock when a delayed message is due; 0 for immediate ones.
    float DispatchTime = -1.0f;
    // Optional payloads; the game always sends them empty.
    std::any ExtraObject;
    Vec2 ExtraVector{};
    // Tolerance of equals, in seconds.
    float SmallestDelay = 0.25f;

    Telegram() = default;
    // Leaves Sender at 0.
    Telegram(float time, int receiver, MessageTypes msgType, std::any extraInfo, Vec2 extraVector)
        : Telegram(time, 0, receiver, msgType, std::move(extraInfo), extraVector) {}
    Telegram(float time, int sender, int receiver, MessageTypes msgType, std::any extraInfo, Vec2 extraVector)
        : Sender(sender), Receiver(receiver), Msg(msgType), DispatchTime(time), ExtraObject(std::move(extraInfo)),
          ExtraVector(extraVector) {}

    // Same sender, receiver and message, due within SmallestDelay of each other.
    bool equals(const Telegram& o) const;
    // 0 for this very telegram; otherwise -1 when this one is due earlier, else 1.
    int compareTo(const Telegram& o) const;
};

}  // namespace korvanta
