#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace korvanta {

struct JsonParse;

// A read-only node of a parsed JSON text (configuration tables, the profile, settings).
// Nodes share their document, so they can be kept and copied freely. Asking for a member or
// an element that is not there gives an absent node: its Value() and Json() are "" and it
// has no members or elements, so a missing key never needs a check before use.
class JsonText {
public:
    // An absent node.
    JsonText() = default;

    // Never throws: a text that does not parse gives ok = false and a one-line message with
    // its line and column.
    static JsonParse Parse(std::string_view text);

    bool IsPresent() const { return m_Node != nullptr; }
    bool IsObject() const;
    bool IsArray() const;
    bool IsString() const;
    bool IsNumber() const;
    bool IsBool() const;
    bool IsNull() const;

    // Elements of an array or members of an object; 0 for anything else.
    std::size_t Count() const;
    // The element at index of an array; absent when out of range or not an array.
    JsonText At(std::size_t index) const;
    // The member of an object; absent when there is no such key or this is not an object.
    JsonText operator[](std::string_view key) const;
    bool HasKey(std::string_view key) const;
    // Member names of an object in the order of the text.
    std::vector<std::string> Keys() const;

    // The value as text: a string as it is, a number in its JSON form ("12", "1.5"),
    // a boolean as "true"/"false"; null, arrays, objects and absent nodes give "".
    std::string Value() const;
    // The node written back as compact JSON (see JsonWriter); "" for an absent node.
    std::string Json() const;

private:
    explicit JsonText(std::shared_ptr<const void> node) : m_Node(std::move(node)) {}
    JsonText Child(const void* child) const;

    // Points into the parsed document and keeps all of it alive.
    std::shared_ptr<const void> m_Node;
};

struct JsonParse {
    bool ok = false;
    std::string message;
    JsonText root;
};

}  // namespace korvanta
