#pragma once
// Included ahead of every file of the browser build only: emscripten's libc++ 13 lacks the
// floating-point std::to_chars and std::from_chars. These stand-ins go through the C
// library, whose locale is always "C" in the page, so '.' is the point as with the real ones.
#ifdef __cplusplus
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>

namespace std {


namespace korvanta_web {

inline to_chars_result PrintNumber(char* first, char* last, const char* format, int precision, double value) {
    const int size = std::snprintf(nullptr, 0, format, precision, value);
    if (size < 0 || size > last - first) return {last, errc::value_too_large};
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, precision, value);
    for (int i = 0; i < size; ++i) first[i] = text[static_cast<std::size_t>(i)];
    return {first + size, errc()};
}

inline const char* FormatFor(chars_format fmt) {
    switch (fmt) {
        case chars_format::scientific: return "%.*e";
        case chars_format::fixed: return "%.*f";
        case chars_format::hex: return "%.*a";
        default: return "%.*g";
    }
}

template <class T>
from_chars_result ReadNumber(const char* first, const char* last, T& value) {
    // Like the real one: no leading blanks, no '+', no hex prefix in the general form.
    if (first == last || *first == '+' || *first == ' ' || (*first >= '\t' && *first <= '\r'))
        return {first, errc::invalid_argument};
    const std::string text(first, last);
    if (text.find_first_of("xX") != std::string::npos) return {first, errc::invalid_argument};
    char* end = nullptr;
    errno = 0;
    const long double read = std::strtold(text.c_str(), &end);
    if (end == text.c_str()) return {first, errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE || (std::isfinite(read) && std::fabs(read) > static_cast<long double>(std::numeric_limits<T>::max())))
        return {stop, errc::result_out_of_range};
    value = static_cast<T>(read);
    return {stop, errc()};
}

}  // namespace korvanta_web

inline to_chars_result to_chars(char* first, char* last, double value, chars_format fmt, int precision) {
    return korvanta_web::PrintNumber(first, last, korvanta_web::FormatFor(fmt), precision, value);
}
inline to_chars_result to_chars(char* first, char* last, float value, chars_format fmt, int precision) {
    return to_chars(first, last, static_cast<double>(value), fmt, precision);
}
// The shortest text that reads back as the same value.
inline to_chars_result to_chars(char* first, char* last, double value) {
    for (int precision = 1; precision < 17; ++precision) {
        char probe[40];
        const int size = std::snprintf(probe, sizeof probe, "%.*g", precision, value);
        if (size > 0 && std::strtod(probe, nullptr) == value) return korvanta_web::PrintNumber(first, last, "%.*g", precision, value);
    }
    return korvanta_web::PrintNumber(first, last, "%.*g", 17, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
    return korvanta_web::ReadNumber(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format = chars_format::general) {
    return korvanta_web::ReadNumber(first, last, value);
}

}  // namespace std
#endif
