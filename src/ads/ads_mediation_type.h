#pragma once

#include <string_view>

namespace korvanta {

// Which advertising layer serves a kind of advert.
enum class AdsMediationType { AD_SDK = 0 };

constexpr std::string_view AdsMediationTypeName(AdsMediationType type) {
    switch (type) {
        case AdsMediationType::AD_SDK:
            return "AD_SDK";
    }
    return "";
}

}  // namespace korvanta
