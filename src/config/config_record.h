#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/big_number.h"
#include "platform/json_text.h"
#include "platform/math_types.h"

namespace korvanta {

// Reads the typed values of one configuration record. A value may be a JSON string or a
// JSON number; an absent key takes the given default. A value that does not parse throws a
// ConfigError naming the table, the record's position and the key: so does a null, an array
// or an object anywhere, and an empty text where a number, a true/false or a colour belongs
// (an empty text is a text and an empty list). A decimal number must be finite ("nan",
// "inf" and "1e999" are refused).
class ConfigRecord {
public:
    ConfigRecord(JsonText object, std::string_view table, int position);

    int RequiredInt(std::string_view key) const;
    int Int(std::string_view key, int fallback) const;
    float Float(std::string_view key, float fallback) const;
    double Double(std::string_view key, double fallback) const;
    // As Int, Float and Double, for the values only a range above zero makes sense for (hit
    // points, damage, speeds, prices): a value given as 0 or below is refused too; an absent
    // key still takes the default. The hit points of an enemy have no default.
    int PositiveInt(std::string_view key, int fallback) const;
    float PositiveFloat(std::string_view key, float fallback) const;
    double RequiredPositiveDouble(std::string_view key) const;
    bool Bool(std::string_view key, bool fallback) const;
    std::string Text(std::string_view key) const;
    // Three integers separated by ','; white when the key is absent. A channel outside 0-255
    // is taken as the nearest of the two and logged.
    Color Colour(std::string_view key) const;

    // A list of integers separated by ','. An item that does not parse is skipped and logged
    // as "Errr <position> e <message>"; the rest of the list stays.
    std::vector<int> IntList(std::string_view key) const;
    std::vector<BigNumber> BigNumberList(std::string_view key) const;

    int Position() const { return m_Position; }
    const std::string& Table() const { return m_Table; }

private:
    // The value's text; nullopt for an absent key. Throws for a null, an array or an object,
    // and for an empty or blank text unless emptyAllowed.
    std::optional<std::string> Raw(std::string_view key, bool emptyAllowed) const;
    std::string Where(std::string_view key) const;
    template <typename T>
    T Decimal(std::string_view key, T fallback) const;
    // value when it is above zero or the key is absent; otherwise throws naming the key.
    template <typename T>
    T AboveZero(std::string_view key, T value) const;

    JsonText m_Object;
    std::string m_Table;
    int m_Position;
};

}  // namespace korvanta
