/*
 * Wraps nlohmann's ordered_json behind a type-erased pointer. Parse checks the nesting depth,
 * parses into one shared document and returns its root; At and operator[] then hand out nodes
 * through Child that point inside that document and share its ownership. The type checks answer
 * false for a null pointer, and the other accessors build on them or test for null themselves, so
 * a lookup through an absent node gives another absent node.
 */
#include "platform/json_text.h"

#include <nlohmann/json.hpp>

#include "platform/json_compact.h"
#include "platform/json_depth.h"

namespace korvanta {
namespace {

using Document = nlohmann::ordered_json;

// The cast is valid because a node is made only from a Document, by Parse or through Child. For an
// absent node the result is null, so callers test before they dereference it.
const Document* AsJson(const std::shared_ptr<const void>& node) {
    return static_cast<const Document*>(node.get());
}

// nlohmann's messages start with "[json.exception.parse_error.101] "; the rest names the
// line and column.
std::string WithoutExceptionTag(const std::string& message) {
    const std::size_t tagEnd = message.find("] ");
    return message.starts_with("[json.exception.") && tagEnd != std::string::npos ? message.substr(tagEnd + 2)
                                                                                   : message;
}

}  // namespace

JsonParse JsonText::Parse(std::string_view text) {
    if (!JsonDepth::IsWithinLimit(text)) return {false, JsonDepth::TooDeepMessage(), JsonText()};
    try {
        auto document = std::make_shared<const Document>(Document::parse(text));
        // The control block remembers the real type, so the document is still destroyed as a
        // Document through the void pointer.
        return {true, "", JsonText(std::shared_ptr<const void>(std::move(document)))};
    } catch (const Document::exception& error) {
        return {false, WithoutExceptionTag(error.what()), JsonText()};
    } catch (const std::exception& error) {
        // Reached for failures that are not nlohmann's own, such as running out of memory; they
        // carry no tag to strip.
        return {false, error.what(), JsonText()};
    }
}

JsonText JsonText::Child(const void* child) const {
    // Shares ownership of the whole document while pointing at the child.
    return JsonText(std::shared_ptr<const void>(m_Node, child));
}

bool JsonText::IsObject() const {
    return m_Node && AsJson(m_Node)->is_object();
}

bool JsonText::IsArray() const {
    return m_Node && AsJson(m_Node)->is_array();
}

bool JsonText::IsString() const {
    return m_Node && AsJson(m_Node)->is_string();
}

bool JsonText::IsNumber() const {
    return m_Node && AsJson(m_Node)->is_number();
}

bool JsonText::IsBool() const {
    return m_Node && AsJson(m_Node)->is_boolean();
}

bool JsonText::IsNull() const {
    return m_Node && AsJson(m_Node)->is_null();
}

std::size_t JsonText::Count() const {
    return IsObject() || IsArray() ? AsJson(m_Node)->size() : 0;
}

JsonText JsonText::At(std::size_t index) const {
    if (!IsArray() || index >= AsJson(m_Node)->size()) {
        return {};
    }
    return Child(&(*AsJson(m_Node))[index]);
}

JsonText JsonText::operator[](std::string_view key) const {
    if (!IsObject()) {
        return {};
    }
    const Document& object = *AsJson(m_Node);
    const auto found = object.find(key);
    return found == object.end() ? JsonText() : Child(&*found);
}

bool JsonText::HasKey(std::string_view key) const {
    // A key whose value is null counts as present, because its node exists.
    return (*this)[key].IsPresent();
}

std::vector<std::string> JsonText::Keys() const {
    std::vector<std::string> keys;
    if (IsObject()) {
        for (const auto& member : AsJson(m_Node)->items()) {
            keys.push_back(member.key());
        }
    }
    return keys;
}

std::string JsonText::Value() const {
    if (!m_Node) {
        return "";
    }
    const Document& node = *AsJson(m_Node);
    if (node.is_string()) {
        // Taken directly, since dump() would add quotes and escapes.
        return node.get<std::string>();
    }
    if (node.is_number() || node.is_boolean()) {
        return node.dump();
    }
    return "";
}

std::string JsonText::Json() const {
    return m_Node ? CompactJson(*AsJson(m_Node)) : "";
}

}  // namespace korvanta
