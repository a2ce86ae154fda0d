#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace korvanta {

// Builds one JSON value, objects keeping their members in the order they were set, and
// writes it compactly: no spaces or line breaks, and every character outside printable
// ASCII as a \uXXXX escape (surrogate pairs beyond the BMP). Invalid UTF-8 inside a text
// is written as U+FFFD instead of failing. Setting a key again replaces its value in place.
class JsonWriter {
public:
    static JsonWriter Object();
    static JsonWriter Array();

    JsonWriter(const JsonWriter& other);
    JsonWriter& operator=(const JsonWriter& other);
    JsonWriter(JsonWriter&&) noexcept;
    JsonWriter& operator=(JsonWriter&&) noexcept;
    ~JsonWriter();

    // Members of an object (ignored on an array).
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    JsonWriter& Set(std::string_view key, T value) {
        return SetInteger(key, static_cast<std::int64_t>(value));
    }
    JsonWriter& Set(std::string_view key, bool value);
    JsonWriter& Set(std::string_view key, double value);
    JsonWriter& Set(std::string_view key, std::string_view value);
    JsonWriter& Set(std::string_view key, const char* value) { return Set(key, std::string_view(value)); }
    JsonWriter& Set(std::string_view key, const JsonWriter& value);

    // Elements of an array (ignored on an object).
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    JsonWriter& Push(T value) {
        return PushInteger(static_cast<std::int64_t>(value));
    }
    JsonWriter& Push(bool value);
    JsonWriter& Push(double value);
    JsonWriter& Push(std::string_view value);
    JsonWriter& Push(const char* value) { return Push(std::string_view(value)); }
    JsonWriter& Push(const JsonWriter& value);

    std::string ToText() const;

private:
    struct Value;
    explicit JsonWriter(std::unique_ptr<Value> value);
    JsonWriter& SetInteger(std::string_view key, std::int64_t value);
    JsonWriter& PushInteger(std::int64_t value);

    std::unique_ptr<Value> m_Value;
};

}  // namespace korvanta
