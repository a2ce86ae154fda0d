/*
 * Builds a value in an nlohmann ordered_json held behind m_Value, so that the header needs no JSON
 * library. Object or Array fixes the kind of the value; the Set and Push overloads go through
 * SetMember and PushElement, which ignore a call of the wrong kind, and return the writer for
 * chaining. ToText hands the tree to CompactJson and leaves it unchanged, so building can go on
 * afterwards.
 */
#include "platform/json_writer.h"

#include <nlohmann/json.hpp>

#include "platform/json_compact.h"

namespace korvanta {

struct JsonWriter::Value {
    nlohmann::ordered_json json;
};

namespace {

template <typename T>
void SetMember(nlohmann::ordered_json& object, std::string_view key, T&& value) {
    // Without this check nlohmann would throw when a string key is used on an array.
    if (object.is_object()) {
        object[std::string(key)] = std::forward<T>(value);
    }
}

template <typename T>
void PushElement(nlohmann::ordered_json& array, T&& value) {
    if (array.is_array()) {
        array.push_back(std::forward<T>(value));
    }
}

}  // namespace

JsonWriter::JsonWriter(std::unique_ptr<Value> value) : m_Value(std::move(value)) {}

JsonWriter JsonWriter::Object() {
    return JsonWriter(std::make_unique<Value>(Value{nlohmann::ordered_json::object()}));
}

JsonWriter JsonWriter::Array() {
    return JsonWriter(std::make_unique<Value>(Value{nlohmann::ordered_json::array()}));
}

// Copies the whole tree, so the two writers change independently afterwards. The source must not
// have been moved from, because its m_Value is then null.
JsonWriter::JsonWriter(const JsonWriter& other) : m_Value(std::make_unique<Value>(*other.m_Value)) {}

JsonWriter& JsonWriter::operator=(const JsonWriter& other) {
    if (this != &other) {
        m_Value = std::make_unique<Value>(*other.m_Value);
    }
    return *this;
}

// Defaulted here rather than in the header because unique_ptr needs the complete Value to delete
// it.
JsonWriter::JsonWriter(JsonWriter&&) noexcept = default;
JsonWriter& JsonWriter::operator=(JsonWriter&&) noexcept = default;
JsonWriter::~JsonWriter() = default;

JsonWriter& JsonWriter::SetInteger(std::string_view key, std::int64_t value) {
    SetMember(m_Value->json, key, value);
    return *this;
}

JsonWriter& JsonWriter::Set(std::string_view key, bool value) {
    SetMember(m_Value->json, key, value);
    return *this;
}

JsonWriter& JsonWriter::Set(std::string_view key, double value) {
    SetMember(m_Value->json, key, value);
    return *this;
}

JsonWriter& JsonWriter::Set(std::string_view key, std::string_view value) {
    SetMember(m_Value->json, key, std::string(value));
    return *this;
}

JsonWriter& JsonWriter::Set(std::string_view key, const JsonWriter& value) {
    // The nested value is copied as it stands now; later changes to that writer do not reach this
    // one.
    SetMember(m_Value->json, key, value.m_Value->json);
    return *this;
}

JsonWriter& JsonWriter::PushInteger(std::int64_t value) {
    PushElement(m_Value->json, value);
    return *this;
}

JsonWriter& JsonWriter::Push(bool value) {
    PushElement(m_Value->json, value);
    return *this;
}

JsonWriter& JsonWriter::Push(double value) {
    PushElement(m_Value->json, value);
    return *this;
}

JsonWriter& JsonWriter::Push(std::string_view value) {
    PushElement(m_Value->json, std::string(value));
    return *this;
}

JsonWriter& JsonWriter::Push(const JsonWriter& value) {
    PushElement(m_Value->json, value.m_Value->json);
    return *this;
}

std::string JsonWriter::ToText() const {
    return CompactJson(m_Value->json);
}

}  // namespace korvanta
