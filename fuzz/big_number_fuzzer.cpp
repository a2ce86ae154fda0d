// BigNumber's text form: any text is read or refused, and a number read prints in every form.
#include <cstdlib>
#include <stdexcept>

#include "foundation/big_number.h"
#include "fuzz_setup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text = korvanta::FuzzText(data, size);
    korvanta::BigNumber number;
    try {
        number = korvanta::BigNumber::ParseFromCharacterFormat(text);
    } catch (const std::invalid_argument&) {
        return 0;
    }
    (void)number.ToString();
    (void)number.ToString2();
    (void)number.ToString3();
    return 0;
}
