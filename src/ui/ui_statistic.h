#pragma once

#include <string>

#include "foundation/big_number.h"
#include "platform/component.h"
#include "platform/ref.h"

namespace korvanta {

class Image;
class Text;

// One statistic row of a gun: its ability icon and value.
class UIStatistic : public Behaviour {
public:
    Ref<Image> m_ImageStatistic;
    Ref<Text> m_TextValue;

    void Setup(const std::string& sp, const BigNumber& power);
};

}  // namespace korvanta
