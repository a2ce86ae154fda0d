/*
 * Turns the JSON text of a template or scene into a checked ObjectTemplate, or into an error text.
 * ObjectTemplate::Read checks the nesting depth, parses, and runs a TemplateReader, which adds
 * nodes depth first straight into the new template. References can name objects that come later,
 * so they wait in m_Pending until the whole tree is read and are then turned into node indices. A
 * helper that meets bad input throws TemplateError, which ends the reading there and leaves no
 * template in the result.
 */
#include "platform/template_loader.h"

#include <cstdlib>
#include <limits>
#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/json_depth.h"

namespace korvanta {

namespace {

using nlohmann::json;

// Thrown inside the reader only; Read turns it into its error text.
struct TemplateError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string Describe(const json& value) {
    std::string text = value.dump();
    // Longer values are cut to 37 characters plus three dots, 40 in all, so a whole subtree cannot
    // flood a message.
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

const char* KindName(FieldKind kind) {
    switch (kind) {
        case FieldKind::INT: return "an integer";
        case FieldKind::FLOAT: return "a number";
        case FieldKind::BOOL: return "true or false";
        case FieldKind::STRING: return "a text";
        case FieldKind::VEC2: return "[x, y]";
        case FieldKind::COLOR: return "[r, g, b, a] or \"#RRGGBB\"";
        case FieldKind::ENUM: return "one of the names";
        case FieldKind::OBJECT_REF:
        case FieldKind::COMPONENT_REF: return "{\"ref\": path} or null";
        case FieldKind::TEMPLATE: return "{\"asset\": path} or null";
        case FieldKind::JSON: return "JSON";
    }
    return "a value";
}

float ReadFloat(const json& value, const std::string& what) {
    if (!value.is_number()) throw TemplateError(what + ": expected a number, got " + Describe(value));
    return value.get<float>();
}

Vec2 ReadVec2(const json& value, const std::string& what) {
    if (value.is_array() && value.size() == 2) return {ReadFloat(value[0], what), ReadFloat(value[1], what)};
    // The object form must hold exactly x and y; the size test refuses one with a third key.
    if (value.is_object() && value.size() == 2 && value.contains("x") && value.contains("y")) {
        return {ReadFloat(value["x"], what), ReadFloat(value["y"], what)};
    }
    throw TemplateError(what + ": expected [x, y], got " + Describe(value));
}

bool ReadHexColor(const std::string& text, Color& out) {
    // Seven characters are # and three pairs, nine add an alpha pair. With seven, the fourth
    // channel keeps its preset 1.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    // i stands on the first digit of each pair: 1, 3, 5 and, with alpha, 7. "#FF8000" gives
    // 255/255 = 1, 128/255 = about 0.502, then 0, and alpha stays 1.
    for (std::size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        const std::string pair = text.substr(i, 2);
        char* end = nullptr;
        const long v = std::strtol(pair.c_str(), &end, 16);
        if (end != pair.c_str() + 2) return false;
        channels[c] = static_cast<float>(v) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

Color ReadColor(const json& value, const std::string& what) {
    Color color;
    // A string that is not a hex colour falls through this line and, not being an array either,
    // ends at the throw below.
    if (value.is_string() && ReadHexColor(value.get<std::string>(), color)) return color;
    if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
        color.r = ReadFloat(value[0], what);
        color.g = ReadFloat(value[1], what);
        color.b = ReadFloat(value[2], what);
        color.a = value.size() == 4 ? ReadFloat(value[3], what) : 1.0f;
        return color;
    }
    throw TemplateError(what + ": expected [r, g, b, a] or \"#RRGGBB\", got " + Describe(value));
}

// Makes a misspelt key such as "positon" an error; without this the setting would silently keep
// its default.
void CheckKeys(const json& object, std::initializer_list<const char*> known, const std::string& where) {
    for (const auto& [key, value] : object.items()) {
        bool found = false;
        for (const char* k : known) found = found || key == k;
        if (!found) throw TemplateError(where + ": unknown key \"" + key + "\"");
    }
}

}  // namespace

// Reads one template file into an ObjectTemplate. References are collected while reading
// and resolved once every object of the file is known.
class TemplateReader {
public:
    TemplateReader(ObjectTemplate& out, const ComponentRegistry& registry, const TemplateLookup& lookup)
        : m_Out(out), m_Registry(registry), m_Lookup(lookup) {}

    void ReadFile(const json& root) {
        if (!root.is_object()) throw TemplateError("expected an object at the top level");
        // The "objects" key alone decides that the file is a scene, and an empty list is accepted
        // and gives no nodes. Without the key the top level is itself the one root object, which
        // also supplies the template's name.
        if (root.contains("objects")) {
            CheckKeys(root, {"scene", "objects"}, "scene");
            const json& objects = root["objects"];
            if (!objects.is_array()) throw TemplateError("objects: expected a list");
            // Checked ahead of the value() call below, which would throw the library's own
            // exception if the key held something other than a string.
            if (root.contains("scene") && !root["scene"].is_string()) throw TemplateError("scene: expected a text");
            m_Out.m_IsScene = true;
            m_Out.m_Name = root.value("scene", "");
            for (const json& node : objects) ReadNode(node, -1, "");
        } else {
            ReadNode(root, -1, "");
            m_Out.m_Name = m_Out.m_Nodes.front().name;
        }
        ResolveReferences();
    }

private:
    // Says where a resolved index must be written: node, component, value and item. These are
    // positions, not pointers, because the vectors still grow, and move their elements, while the
    // file is being read.
    struct PendingRef {
        int node;
        std::size_t component;
        std::size_t value;
        std::size_t item;
        std::string path;
        std::string what;
    };

    void ReadNode(const json& node, int parent, const std::string& parentPath) {
        if (!node.is_object()) throw TemplateError((parentPath.empty() ? "object" : parentPath) + ": expected an object");
        // The index is taken before the node is added, so it is the new node's own position, which
        // its children receive as their parent.
        const int index = static_cast<int>(m_Out.m_Nodes.size());
        m_Out.m_Nodes.emplace_back();
        // This reference holds only until the next node is added. Reading the children may
        // reallocate m_Nodes, so n must not be used after that loop; index and path stay valid.
        TemplateNode& n = m_Out.m_Nodes.back();
        n.parent = parent;
        n.name = "GameObject";
        if (node.contains("name")) {
            if (!node["name"].is_string()) throw TemplateError(parentPath + "name: expected a text");
            n.name = node["name"].get<std::string>();
        }
        const std::string path = parentPath + n.name;
        // Pushed once per node, right after the node itself, so m_Paths and m_Nodes share their
        // indices. A child "Muzzle" of root "Gun" gets "Gun/Muzzle".
        m_Paths.push_back(path);
        CheckKeys(node, {"name", "id", "tag", "layer", "active", "transform", "components", "children"}, path);
        ReadHeader(node, n, path, index);
        ReadComponents(node, index, path);
        if (node.contains("children")) {
            const json& children = node["children"];
            if (!children.is_array()) throw TemplateError(path + ": children: expected a list");
            for (const json& child : children) ReadNode(child, index, path + "/");
        }
    }

    void ReadHeader(const json& node, TemplateNode& n, const std::string& path, int index) {
        if (node.contains("id")) {
            if (!node["id"].is_string()) throw TemplateError(path + ": id: expected a text");
            // emplace leaves an existing entry alone and reports false, which is how a repeated id
            // is noticed. Ids are shared by the whole file, not just by siblings.
            if (!m_Ids.emplace(node["id"].get<std::string>(), index).second) {
                throw TemplateError(path + ": id \"" + node["id"].get<std::string>() + "\" is used twice");
            }
        }
        if (node.contains("tag")) {
            if (!node["tag"].is_string()) throw TemplateError(path + ": tag: expected a text");
            n.tag = node["tag"].get<std::string>();
        }
        if (node.contains("layer")) {
            const json& layer = node["layer"];
            // The range is tested as long long, before the narrowing to int. An unsigned value too
            // large for long long wraps to a negative number and is refused as well.
            if (!layer.is_number_integer() || layer.get<long long>() < 0 || layer.get<long long>() > 31) {
                throw TemplateError(path + ": layer: expected an integer 0-31, got " + Describe(layer));
            }
            n.layer = layer.get<int>();
        }
        if (node.contains("active")) {
            if (!node["active"].is_boolean()) throw TemplateError(path + ": active: expected true or false");
            n.active = node["active"].get<bool>();
        }
        if (node.contains("transform")) ReadTransform(node["transform"], n, path + ": transform");
    }

    static void ReadTransform(const json& t, TemplateNode& n, const std::string& what) {
        if (!t.is_object()) throw TemplateError(what + ": expected an object");
        CheckKeys(t, {"position", "z", "rotation", "scale"}, what);
        // Each key is optional; one that is absent leaves the default set in TemplateNode, such as
        // a scale of 1 on both axes.
        if (t.contains("position")) n.position = ReadVec2(t["position"], what + ".position");
        if (t.contains("z")) n.z = ReadFloat(t["z"], what + ".z");
        if (t.contains("rotation")) n.rotation = ReadFloat(t["rotation"], what + ".rotation");
        if (t.contains("scale")) {
            const json& s = t["scale"];
            // A single number scales both axes alike: 2 becomes {2, 2}.
            n.scale = s.is_number() ? Vec2{s.get<float>(), s.get<float>()} : ReadVec2(s, what + ".scale");
        }
    }

    void ReadComponents(const json& node, int index, const std::string& path) {
        if (!node.contains("components")) return;
        const json& list = node["components"];
        if (!list.is_array()) throw TemplateError(path + ": components: expected a list");
        for (const json& entry : list) {
            if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
                throw TemplateError(path + ": components: each needs a \"type\" text");
            }
            const std::string typeName = entry["type"].get<std::string>();
            const ComponentType* type = m_Registry.Find(typeName);
            if (type == nullptr) throw TemplateError(path + ": unknown component \"" + typeName + "\"");
            TemplateNode::ComponentEntry component;
            component.type = type;
            // The component is added to the node only after its fields are read, so the current
            // count is the position it will take. Pending references rely on that; adding it
            // earlier would make them point one too far.
            const std::size_t componentIndex = m_Out.m_Nodes[static_cast<std::size_t>(index)].components.size();
            // nlohmann::json keeps object keys sorted by default, so values are collected in key
            // order, and Build sets them in that order: m_Color before m_Sprite.
            for (const auto& [key, value] : entry.items()) {
                if (key == "type") continue;
                const std::string what = path + ": " + typeName + "." + key;
                // "enabled" belongs to the entry itself and is handled before the field lookup, so
                // a component field of that name could not be set from a template.
                if (key == "enabled") {
                    if (!value.is_boolean()) throw TemplateError(what + ": expected true or false");
                    component.enabled = value.get<bool>();
                    continue;
                }
                const FieldInfo* field = type->FindField(key);
                if (field == nullptr) throw TemplateError(what + ": unknown field");
                // component.values.size() is read before the push, so it is the index this value
                // is about to get.
                component.values.push_back(ReadField(*field, value, what, index, componentIndex, component.values.size()));
            }
            m_Out.m_Nodes[static_cast<std::size_t>(index)].components.push_back(std::move(component));
        }
    }

    TemplateNode::ComponentEntry::Value ReadField(const FieldInfo& field, const json& value, const std::string& what,
                                                  int node, std::size_t component, std::size_t valueIndex) {
        TemplateNode::ComponentEntry::Value out;
        out.field = &field;
        if (!field.isArray) {
            out.value = ReadValue(field, value, what);
            // Even a field that is no reference gets one entry. For a reference it stays -1,
            // meaning null, unless ResolveReferences overwrites it.
            out.refNodes.push_back(-1);
            NoteReference(field, value, {node, component, valueIndex, 0, "", what});
            return out;
        }
        if (!value.is_array()) throw TemplateError(what + ": expected a list of " + KindName(field.kind) + ", got " + Describe(value));
        out.value.kind = field.kind;
        for (std::size_t i = 0; i < value.size(); ++i) {
            const std::string itemWhat = what + "[" + std::to_string(i) + "]";
            // One item and one -1 are pushed per element, which keeps items and refNodes the same
            // length; Build reads both with the same index. An empty list is valid and leaves both
            // empty.
            out.value.items.push_back(ReadValue(field, value[i], itemWhat));
            out.refNodes.push_back(-1);
            NoteReference(field, value[i], {node, component, valueIndex, i, "", itemWhat});
        }
        return out;
    }

    void NoteReference(const FieldInfo& field, const json& value, PendingRef ref) {
        if (field.kind != FieldKind::OBJECT_REF && field.kind != FieldKind::COMPONENT_REF) return;
        // A null reference is never queued, so its entry remains -1.
        if (value.is_null()) return;
        // Needs ReadValue to have run first on the same value: that call has already proved it is
        // an object whose "ref" is a string.
        ref.path = value["ref"].get<std::string>();
        m_Pending.push_back(std::move(ref));
    }

    FieldValue ReadValue(const FieldInfo& field, const json& value, const std::string& what) {
        FieldValue v;
        v.kind = field.kind;
        const auto wrong = [&]() {
            return TemplateError(what + ": expected " + KindName(field.kind) + ", got " + Describe(value));
        };
        switch (field.kind) {
            case FieldKind::INT:
                if (!value.is_number_integer()) throw wrong();
                // The parser stores non-negative integers as unsigned, so those are compared
                // unsigned; read as long long, a huge one could turn negative. With a 32-bit int,
                // 2147483647 passes and 2147483648 is refused, while -5 takes the signed branch.
                if (value.is_number_unsigned() ? value.get<unsigned long long>() > std::numeric_limits<int>::max()
                                               : value.get<long long>() < std::numeric_limits<int>::min() ||
                                                     value.get<long long>() > std::numeric_limits<int>::max()) {
                    throw TemplateError(what + ": " + Describe(value) + " is out of range");
                }
                v.integer = value.get<long long>();
                break;
            case FieldKind::FLOAT:
                if (!value.is_number()) throw wrong();
                v.number = value.get<double>();
                break;
            case FieldKind::BOOL:
                if (!value.is_boolean()) throw wrong();
                v.boolean = value.get<bool>();
                break;
            case FieldKind::STRING:
                if (!value.is_string()) throw wrong();
                v.text = value.get<std::string>();
                break;
            case FieldKind::VEC2: v.vec2 = ReadVec2(value, what); break;
            case FieldKind::COLOR: v.color = ReadColor(value, what); break;
            case FieldKind::ENUM: v.integer = ReadEnum(field, value, what); break;
            case FieldKind::OBJECT_REF:
            case FieldKind::COMPONENT_REF:
                // Only the shape is checked here, and the value is left without an object. The
                // path is queued by NoteReference, since its target may not have been read yet.
                if (!value.is_null() && !(value.is_object() && value.size() == 1 && value.contains("ref") && value["ref"].is_string())) {
                    throw wrong();
                }
                break;
            case FieldKind::TEMPLATE: v.asset = ReadAsset(value, what, wrong); break;
            // Any JSON is accepted and kept as serialised text, not as a tree.
            case FieldKind::JSON: v.text = value.dump(); break;
        }
        return v;
    }

    static int ReadEnum(const FieldInfo& field, const json& value, const std::string& what) {
        // A name or its number is accepted, but a number must belong to a listed entry. 1.0 is not
        // stored as an integer, so it is refused even where 1 is listed.
        for (const auto& [name, number] : field.enumValues) {
            if ((value.is_string() && value.get<std::string>() == name) ||
                (value.is_number_integer() && value.get<long long>() == number)) {
                return number;
            }
        }
        std::string names;
        for (const auto& entry : field.enumValues) names += (names.empty() ? "" : ", ") + entry.first;
        throw TemplateError(what + ": expected one of " + names + ", got " + Describe(value));
    }

    template <class Wrong>
    const ObjectTemplate* ReadAsset(const json& value, const std::string& what, const Wrong& wrong) {
        // null is a valid value meaning no template, unlike a lookup that finds nothing, which is
        // an error below.
        if (value.is_null()) return nullptr;
        if (!value.is_object() || value.size() != 1 || !value.contains("asset") || !value["asset"].is_string()) throw wrong();
        std::string error;
        // An empty std::function would throw when called, so a missing lookup is treated as
        // finding nothing.
        const ObjectTemplate* asset = m_Lookup ? m_Lookup(value["asset"].get<std::string>(), error) : nullptr;
        if (asset == nullptr) {
            // The lookup's own message is preferred, as it can tell why the other template failed;
            // the plain text is used when it gave none.
            throw TemplateError(what + ": " + (error.empty() ? "no template \"" + value["asset"].get<std::string>() + "\"" : error));
        }
        return asset;
    }

    int FindNode(const std::string& path) const {
        // A leading # selects by id: "#boss" looks up "boss" and skips the path search.
        if (!path.empty() && path[0] == '#') {
            const auto it = m_Ids.find(path.substr(1));
            return it == m_Ids.end() ? -1 : it->second;
        }
        // An object template's paths start below its root; a scene's start with a root's name.
        const std::string full = m_Out.m_IsScene ? path : (path.empty() ? m_Paths.front() : m_Paths.front() + "/" + path);
        // In a template with root "Enemy", "Gun" has become "Enemy/Gun" and an empty path "Enemy".
        // The first match in depth-first order wins, so a second sibling of the same name can be
        // reached only by its id.
        for (std::size_t i = 0; i < m_Paths.size(); ++i) {
            if (m_Paths[i] == full) return static_cast<int>(i);
        }
        return -1;
    }

    void ResolveReferences() {
        // Runs once the tree is complete, so the stored positions are final. A target that cannot
        // be found fails the whole file rather than becoming null.
        for (const PendingRef& ref : m_Pending) {
            const int target = FindNode(ref.path);
            if (target < 0) throw TemplateError(ref.what + ": no object \"" + ref.path + "\" in this file");
            auto& value = m_Out.m_Nodes[static_cast<std::size_t>(ref.node)].components[ref.component].values[ref.value];
            value.refNodes[ref.item] = target;
        }
    }

    ObjectTemplate& m_Out;
    const ComponentRegistry& m_Registry;
    const TemplateLookup& m_Lookup;
    std::vector<std::string> m_Paths;  // per node, names from its root joined by '/'
    std::map<std::string, int> m_Ids;
    std::vector<PendingRef> m_Pending;
};

ObjectTemplate::ReadResult ObjectTemplate::Read(std::string_view text, std::string fileName,
                                                const ComponentRegistry& registry, const TemplateLookup& lookup) {
    ReadResult result;
    // Comes before parsing because ReadNode calls itself for each level of children, so deep
    // nesting would use up the stack.
    if (!JsonDepth::IsWithinLimit(text)) {
        result.error = fileName + ": does not parse: " + JsonDepth::TooDeepMessage();
        return result;
    }
    json root;
    try {
        root = json::parse(text);
    } catch (const json::exception& e) {
        // A number too large for a double is an out-of-range error, not a parse error.
        std::string reason = e.what();
        // The library starts its messages with a tag such as "[json.exception.parse_error.101] ".
        // Skipping two characters past the found position drops the bracket and the space, leaving
        // the readable reason.
        if (const auto tagEnd = reason.find("] "); reason.starts_with("[json.") && tagEnd != std::string::npos) {
            reason = reason.substr(tagEnd + 2);
        }
        result.error = fileName + ": does not parse: " + reason;
        return result;
    }
    // The constructor is private, so std::make_unique could not call it; this member function can.
    std::unique_ptr<ObjectTemplate> tmpl(new ObjectTemplate());
    tmpl->m_FileName = fileName;
    try {
        TemplateReader(*tmpl, registry, lookup).ReadFile(root);
    } catch (const TemplateError& e) {
        result.error = fileName + ": " + e.what();
        // tmpl is destroyed on this return, so a half-read template never reaches the caller and
        // result.value stays null.
        return result;
    } catch (const json::exception& e) {
        // Catches errors raised by the JSON library itself during reading, so they too come back
        // as text and not as an exception.
        result.error = fileName + ": " + e.what();
        return result;
    }
    result.value = std::move(tmpl);
    return result;
}

std::vector<int> ObjectTemplate::Roots() const {
    std::vector<int> roots;
    // Nodes are stored depth first, so roots need not be adjacent: a scene whose first root has
    // two children and whose second has none gives {0, 3}.
    for (std::size_t i = 0; i < m_Nodes.size(); ++i) {
        if (m_Nodes[i].parent < 0) roots.push_back(static_cast<int>(i));
    }
    return roots;
}

}  // namespace korvanta
