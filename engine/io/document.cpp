/*
 * Turns a JSON file or a property list into a tree of Document nodes and answers lookups in that
 * tree. `load` reads the bytes and passes them to one of two parsers; each lets its library check
 * the syntax and then walks the result recursively, filling nodes already placed in their parent's
 * `items`. A walk that fails part way discards the whole tree. Lookups return references into the
 * tree, or to one shared empty node, so they hold only while the tree does.
 */
#include "engine/io/document.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <pugixml.hpp>

#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/io/files.h"

namespace engine {
namespace {

using Kind = Document::Kind;

/// Far deeper than any real file, and shallow enough for the stack.
constexpr int kMaxDepth = 64;

// Returned by reference for every miss. Looking something up in it misses again, so a chain such
// as `document["a"]["b"]` needs no check in between.
const Document kNothing;

// The root has depth 0, so a value at depth 64 is still read and one at 65 fails the file. A null
// matches no branch: its node stays Empty but keeps its place and key.
bool readJson(const rapidjson::Value& value, Document& into, int depth) {
    if (depth > kMaxDepth) return false;
    if (value.IsObject()) {
        into.kind = Kind::Dictionary;
        for (const auto& member : value.GetObject()) {
            // The reference stays valid through the recursion, which appends to `item.items` and
            // not to `into.items`.
            Document& item = into.items.emplace_back();
            item.key.assign(member.name.GetString(), member.name.GetStringLength());
            if (!readJson(member.value, item, depth + 1)) return false;
        }
    } else if (value.IsArray()) {
        into.kind = Kind::List;
        for (const auto& element : value.GetArray()) {
            if (!readJson(element, into.items.emplace_back(), depth + 1)) return false;
        }
    } else if (value.IsString()) {
        into.kind = Kind::Text;
        into.text.assign(value.GetString(), value.GetStringLength());
    } else if (value.IsNumber()) {
        into.kind = Kind::Number;
        into.number = value.GetDouble();
    } else if (value.IsBool()) {
        into.kind = Kind::Bool;
        into.number = value.GetBool() ? 1 : 0;
    }
    return true;
}

bool readPropertyNumber(std::string_view text, Document& into) {
    // `from_chars` takes neither leading blanks nor a plus sign. When nothing else is there the
    // search gives npos, which `min` cuts to the size, and the emptied text then fails to parse.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n+"), text.size()));
    into.kind = Kind::Number;
    return std::from_chars(text.data(), text.data() + text.size(), into.number).ec == std::errc{};
}

/// The next element from `node` on, stepping over blanks.
pugi::xml_node element(pugi::xml_node node) {
    while (!node.empty() && node.type() != pugi::node_element) node = node.next_sibling();
    return node;
}

// An empty node fails, which rejects both a key with no value after it and a file with no value
// under `plist`.
bool readProperty(pugi::xml_node node, Document& into, int depth) {
    if (node.empty() || depth > kMaxDepth) return false;
    const std::string_view type = node.name();
    if (type == "integer" || type == "real") return readPropertyNumber(node.child_value(), into);
    if (type == "dict" || type == "array") {
        into.kind = type == "dict" ? Kind::Dictionary : Kind::List;
        for (auto child = element(node.first_child()); !child.empty(); child = element(child.next_sibling())) {
            Document& item = into.items.emplace_back();
            if (into.kind == Kind::Dictionary) {
                if (std::string_view(child.name()) != "key") return false;
                item.key = child.child_value();
                // Moves from the key to its value; the loop's own step then moves on to the next
                // key.
                child = element(child.next_sibling());
            }
            if (!readProperty(child, item, depth + 1)) return false;
        }
    } else if (type == "true" || type == "false") {
        into.kind = Kind::Bool;
        into.number = type == "true" ? 1 : 0;
    } else {
        into.kind = Kind::Text;
        into.text = node.child_value();
    }
    return true;
}

bool parseJson(const std::string& bytes, Document& into) {
    rapidjson::Document json;
    // The iterative parser keeps its stack off the call stack, since `readJson` can limit the
    // depth only after parsing.
    json.Parse<rapidjson::kParseIterativeFlag>(bytes.data(), bytes.size());
    return !json.HasParseError() && readJson(json, into, 0);
}

bool parsePropertyList(const std::string& bytes, Document& into) {
    pugi::xml_document xml;
    // Keeps blank text that is an element's only content, so `<string> </string>` reads as one
    // space.
    return xml.load_buffer(bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_ws_pcdata_single) &&
           readProperty(element(xml.child("plist").first_child()), into, 0);
}

Document load(std::string_view path, bool (*parse)(const std::string&, Document&)) {
    const std::optional<std::string> bytes = files().read(path);
    if (!bytes) return {};
    Document document;
    if (parse(*bytes, document)) return document;
    logError("malformed file {}", path);
    return {};
}

}  // namespace

Document Document::fromJsonFile(std::string_view path) {
    return load(path, parseJson);
}

Document Document::fromPropertyListFile(std::string_view path) {
    return load(path, parsePropertyList);
}

const Document& Document::operator[](std::string_view name) const {
    // Entries of a list have no key, so without this an empty name would find the first of them.
    // Among duplicate keys the first in the file wins.
    if (kind != Kind::Dictionary) return kNothing;
    const auto found = std::ranges::find(items, name, &Document::key);
    return found != items.end() ? *found : kNothing;
}

const Document& Document::at(std::size_t index) const {
    return index < items.size() ? items[index] : kNothing;
}

int Document::asInt(int fallback) const {
    if (kind == Kind::Number || kind == Kind::Bool) return truncateToInt(number);
    return parseInt(text).value_or(fallback);
}

float Document::asFloat(float fallback) const {
    if (kind != Kind::Number && kind != Kind::Bool) return parseFloat(text).value_or(fallback);
    // Converting a double outside float's range is undefined. 1e300 gives the fallback, and so
    // does NaN, which fails the comparison.
    return std::abs(number) <= FLT_MAX ? static_cast<float>(number) : fallback;
}

Rect Document::asRect() const {
    // The added comma ends the last piece, so each `find` below succeeds. "{{1,2},{3,4}}" becomes
    // "1,2,3,4," and loses one number per pass, while "1,2,3" is used up before the fourth pass.
    std::string rest = text + ',';
    std::erase_if(rest, [](char letter) { return letter == '{' || letter == '}'; });
    std::array<float, 4> numbers{};
    for (float& value : numbers) {
        if (rest.empty()) return {};
        value = parseFloat(rest).value_or(0);
        rest.erase(0, rest.find(',') + 1);
    }
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

}  // namespace engine
