#pragma once

namespace korvanta {

// What a Telegram means.
enum class MessageTypes {
    Msg_None = 0,
    Msg_Impact = 1,
    Msg_Win = 2,
    Msg_Deactive = 3,
    Msg_DoubleSpeed = 4,
};

}  // namespace korvanta
