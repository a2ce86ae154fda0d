/*
 * Compares two telegrams: equals allows due times to differ by less than its own SmallestDelay,
 * while compareTo takes them exactly.
 */
#include "foundation/telegram.h"

#include <cmath>

namespace korvanta {

bool Telegram::equals(const Telegram& o) const {
    return std::fabs(DispatchTime - o.DispatchTime) < SmallestDelay && Sender == o.Sender && Receiver == o.Receiver &&
           Msg == o.Msg;
}

int Telegram::compareTo(const Telegram& o) const {
    if (this == &o) return 0;
    return DispatchTime < o.DispatchTime ? -1 : 1;
}

}  // namespace korvanta
