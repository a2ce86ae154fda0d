#pragma once

#include <string>

#include "foundation/big_number.h"
#include "platform/component.h"
#include "platform/ref.h"

namespace korvanta {

template <class T>
class ComponentTypeBuilder;

class Image;
class Text;

// One statistic row of a gun: its ability icon and value.
class UIStatistic : public Behaviour {
public:
    // The fields a template may set and the methods it may call by name.
    static void Describe(ComponentTypeBuilder<UIStatistic>& type);
    Ref<Text> m_TextValue;

    void Setup(const std::string& sp, const BigNumber& power);

private:
    Ref<Image> m_ImageStatistic;  // set by the template only
};

}  // namespace korvanta
