#pragma once

#include <cstdint>
#include <vector>

namespace korvanta {

// Raw bytes as the platform services pass them around (files, cipher, text encodings).
using Bytes = std::vector<std::uint8_t>;

}  // namespace korvanta
