#pragma once

#include "foundation/telegram.h"

namespace korvanta {

// Orders telegrams by due time; empty ones first.
class TelegramComparer {
public:
    static int Compare(const Telegram* t1, const Telegram* t2);
};

}  // namespace korvanta
