/*
 * Settles null pointers and identity first, so compareTo is reached only with two distinct
 * telegrams.
 */
#include "foundation/telegram_comparer.h"

namespace korvanta {

int TelegramComparer::Compare(const Telegram* t1, const Telegram* t2) {
    if (t1 == nullptr && t2 == nullptr) return 0;
    if (t1 == nullptr) return -1;
    if (t2 == nullptr) return 1;
    if (t1 == t2) return 0;
    return t1->compareTo(*t2);
}

}  // namespace korvanta
