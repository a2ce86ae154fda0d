/*
 * Turns a profile into JSON text and back. Write builds the nested lists first and then chains the
 * fields into one object; Read parses the text and lets an ObjectReader copy the members into a
 * default record. Nested objects get a reader of their own with a longer path prefix, and the
 * readers of one Read call append to the same problems list. A value of the wrong type therefore
 * leaves a line behind while the rest is still read.
 */
#include "profile/profile_json.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

#include "platform/json_text.h"
#include "platform/json_writer.h"

namespace korvanta {

namespace {

// Serves both the gData list and bb; its five keys must stay the same as those in ReadGunData, or
// a saved gun would come back with default values.
JsonWriter WriteGun(const GunData& gun) {
    return JsonWriter::Object()
        .Set("id", gun.id)
        .Set("rank", gun.rank)
        .Set("card", gun.card)
        .Set("level", gun.level)
        .Set("pres", gun.pres);
}

// A whole number that fits an int: a JSON integer, or a number with no fraction ("3.0").
std::optional<int> ReadInt(const JsonText& node) {
    // Strings are let through, so a quoted "12" reads as 12; true, null, lists and objects do not.
    if (!node.IsNumber() && !node.IsString()) return std::nullopt;
    const std::string text = node.Value();
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars must use up the whole text to count. For "3.0" it stops at the point with 3, and
    // the strtod path below decides instead.
    if (ec == std::errc() && end == text.data() + text.size()) return value;
    char* rest = nullptr;
    const double number = std::strtod(text.c_str(), &rest);
    // Accepts "3.0" and "1e3" (1000); rejects "2.5" for its fraction, "12x" for the rest left over
    // and 3000000000 as beyond an int. The range test has to come before the cast, since
    // converting an out-of-range double to int is undefined.
    if (text.empty() || *rest != '\0' || !std::isfinite(number) || number != std::trunc(number) ||
        number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(number);
}

// Reads the members of one JSON object into fields, noting what cannot be read.
class ObjectReader {
public:
    // where is the path put before a key in messages: empty for the top object, "gData[2]." for
    // the third gun. The problems list is held by reference and must outlive the reader.
    ObjectReader(JsonText node, std::string where, std::vector<std::string>& problems)
        : m_Node(std::move(node)), m_Where(std::move(where)), m_Problems(problems) {}

    // A missing key returns without a line and leaves field as the caller set it, which is how
    // defaults survive. Text and Bool do the same.
    void Int(const char* key, int& field) const {
        const JsonText value = m_Node[key];
        if (!value.IsPresent()) return;
        if (const auto read = ReadInt(value)) {
            field = *read;
        } else {
            Problem(key, "a whole number");
        }
    }

    void Text(const char* key, std::string& field) const {
        const JsonText value = m_Node[key];
        if (!value.IsPresent()) return;
        // An unquoted number is taken by its text, so a gold value of 1500 is stored as the string
        // "1500".
        if (value.IsString() || value.IsNumber()) {
            field = value.Value();
        } else {
            Problem(key, "a text");
        }
    }

    void Bool(const char* key, bool& field) const {
        const JsonText value = m_Node[key];
        if (!value.IsPresent()) return;
        if (value.IsBool()) {
            field = value.Value() == "true";
        } else {
            Problem(key, "true or false");
        }
    }

    // The list under key; absent (with a problem noted when something else is there) otherwise.
    JsonText ListAt(const char* key) const {
        const JsonText value = m_Node[key];
        if (value.IsPresent() && !value.IsArray()) Problem(key, "a list");
        return value.IsArray() ? value : JsonText();
    }

    // Each element that is an object becomes one record; other elements are left out.
    template <class T, class ReadOne>
    void List(const char* key, std::vector<T>& field, ReadOne readOne) const {
        const JsonText value = ListAt(key);
        if (!value.IsArray()) return;
        // Cleared only once a list is known to be there: an absent or mistyped key keeps the
        // default elements, while an empty list really empties the field.
        field.clear();
        for (std::size_t i = 0; i < value.Count(); ++i) {
            const std::string where = m_Where + key + "[" + std::to_string(i) + "].";
            const JsonText element = value.At(i);
            if (!element.IsObject()) {
                m_Problems.push_back("profile value " + where.substr(0, where.size() - 1) + " is not an object; left out");
                continue;
            }
            field.push_back(readOne(ObjectReader(element, where, m_Problems)));
        }
    }

    void IntList(const char* key, std::vector<int>& field) const {
        const JsonText value = ListAt(key);
        if (!value.IsArray()) return;
        field.clear();
        for (std::size_t i = 0; i < value.Count(); ++i) {
            if (const auto read = ReadInt(value.At(i))) {
                field.push_back(*read);
            } else {
                // An unreadable entry adds no placeholder, so those after it move up one position.
                m_Problems.push_back("profile value " + m_Where + key + "[" + std::to_string(i) +
                                     "] is not a whole number; left out");
            }
        }
    }

    void Gun(const char* key, GunData& field) const {
        const JsonText value = m_Node[key];
        if (!value.IsPresent()) return;
        if (!value.IsObject()) {
            Problem(key, "an object");
            return;
        }
        // The whole record is replaced, so a key missing from the object falls back to the GunData
        // default, not to what field held before.
        field = ReadGunData(ObjectReader(value, m_Where + key + ".", m_Problems));
    }

    static GunData ReadGunData(const ObjectReader& r) {
        GunData gun;
        r.Int("id", gun.id);
        r.Int("rank", gun.rank);
        r.Int("card", gun.card);
        r.Int("level", gun.level);
        r.Int("pres", gun.pres);
        return gun;
    }

private:
    void Problem(const char* key, const char* expected) const {
        m_Problems.push_back("profile value " + m_Where + key + " = " + m_Node[key].Json() + " is not " + expected +
                             "; default kept");
    }

    JsonText m_Node;
    std::string m_Where;
    std::vector<std::string>& m_Problems;
};

}  // namespace

// A key added to the chain here needs its partner in Read; Read does not report keys it does not
// know, so a mismatch shows up only as a default value after loading.
std::string ProfileJson::Write(const PlayerProfile& p) {
    JsonWriter unlocked = JsonWriter::Array();
    for (const int id : p.unlockedGun) unlocked.Push(id);
    JsonWriter skills = JsonWriter::Array();
    for (const SkillBuild& s : p.spb) skills.Push(JsonWriter::Object().Set("id", s.id).Set("point", s.point));
    JsonWriter board = JsonWriter::Array();
    for (const CellData& c : p.boardData) {
        board.Push(JsonWriter::Object().Set("id", c.id).Set("gunID", c.gunID).Set("level", c.level));
    }
    JsonWriter guns = JsonWriter::Array();
    for (const GunData& g : p.gData) guns.Push(WriteGun(g));

    return JsonWriter::Object()
        .Set("wave", p.wave)
        .Set("reLv", p.reLv)
        .Set("gold", p.gold)
        .Set("gem", p.gem)
        .Set("cmBx", p.cmBx)
        .Set("rrBx", p.rrBx)
        .Set("epBx", p.epBx)
        .Set("bl", p.bl)
        .Set("wStr", p.wStr)
        .Set("ps", p.ps)
        .Set("plc", p.plc)
        .Set("X2AS", p.X2AS)
        .Set("X2GE", p.X2GE)
        .Set("atTap", p.atTap)
        .Set("wStrT", p.wStrT)
        .Set("LOT", p.LOT)
        .Set("OG", p.OG)
        .Set("plD", p.plD)
        .Set("stuckB", p.stuckB)
        .Set("unlockedGun", unlocked)
        .Set("spb", skills)
        .Set("boardData", board)
        .Set("gData", guns)
        .Set("bb", WriteGun(p.bb))
        .ToText();
}

ProfileJsonRead ProfileJson::Read(const std::string& text) {
    ProfileJsonRead result;
    const JsonParse parse = JsonText::Parse(text);
    if (!parse.ok) {
        result.error = "profile text is not JSON: " + parse.message;
        return result;
    }
    if (!parse.root.IsObject()) {
        result.error = "profile text is not a JSON object";
        return result;
    }
    PlayerProfile& p = result.profile;
    const ObjectReader r(parse.root, "", result.problems);
    r.Int("wave", p.wave);
    r.Int("reLv", p.reLv);
    r.Text("gold", p.gold);
    r.Int("gem", p.gem);
    r.Int("cmBx", p.cmBx);
    r.Int("rrBx", p.rrBx);
    r.Int("epBx", p.epBx);
    r.Int("bl", p.bl);
    r.Int("wStr", p.wStr);
    r.Int("ps", p.ps);
    r.Int("plc", p.plc);
    r.Text("X2AS", p.X2AS);
    r.Text("X2GE", p.X2GE);
    r.Text("atTap", p.atTap);
    r.Text("wStrT", p.wStrT);
    r.Text("LOT", p.LOT);
    r.Text("OG", p.OG);
    r.Text("plD", p.plD);
    r.Bool("stuckB", p.stuckB);
    r.IntList("unlockedGun", p.unlockedGun);
    r.List("spb", p.spb, [](const ObjectReader& e) {
        SkillBuild s;
        e.Int("id", s.id);
        e.Int("point", s.point);
        return s;
    });
    r.List("boardData", p.boardData, [](const ObjectReader& e) {
        CellData c;
        e.Int("id", c.id);
        e.Int("gunID", c.gunID);
        e.Int("level", c.level);
        return c;
    });
    r.List("gData", p.gData, [](const ObjectReader& e) { return ObjectReader::ReadGunData(e); });
    r.Gun("bb", p.bb);
    // ok says that the text was a JSON object, even if problems has lines. An empty object "{}"
    // also gets here, with the default record and no problems.
    result.ok = true;
    return result;
}

}  // namespace korvanta
