/*
 * Turns what a script writes into a test on nodes, together with a description for failure
 * messages. The factories and the plain-word constructor go through byWord, which binds the word
 * to one of the small matching functions above it; within wraps a finished test in one more
 * condition. The place of the script's call is handed along at each step, because a default
 * argument evaluated here would point to this code instead.
 */
#include "tests/support/target.h"

#include <fmt/core.h>

#include <utility>

#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "tests/support/fakes.h"

namespace test_support {
namespace {

using engine::Node;

/// A label that has faded out says nothing.
const std::string* readableText(const Node& node) {
    const auto* label = dynamic_cast<const engine::Label*>(&node);
    return label != nullptr && label->getOpacity() > 0 ? &label->getText() : nullptr;
}

bool hasText(const Node& node, const std::string& wanted) {
    const std::string* text = readableText(node);
    return text != nullptr && *text == wanted;
}

bool hasTextPart(const Node& node, const std::string& part) {
    const std::string* text = readableText(node);
    return text != nullptr && text->find(part) != std::string::npos;
}

// Without the first check, an empty word would match every node whose name is empty.
bool hasName(const Node& node, const std::string& name) {
    return !name.empty() && node.getName() == name;
}

bool hasPicture(const Node& node, const std::string& file) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    return sprite != nullptr && namesFile(sprite->getPicture(), file);
}

bool answersTo(const Node& node, const std::string& word) {
    return hasName(node, word) || hasText(node, word) || hasPicture(node, word);
}

Target byWord(std::string_view kind, std::string_view word, bool (*test)(const Node&, const std::string&),
              Target::Where place) {
    // The test keeps its own copy of the word, since the view may refer to a string that is gone
    // by the time a node is tested.
    return {fmt::format("{}\"{}\"", kind, word),
            [test, kept = std::string(word)](const Node& node) { return test(node, kept); }, place};
}

}  // namespace

Target::Target(std::string what, Test nodeTest, Where place)
    : description(std::move(what)), test(std::move(nodeTest)), where(place) {}

Target::Target(std::string_view word, Where place) : Target(byWord("", word, answersTo, place)) {}

// Compares addresses, so a null node gives a target that matches nothing.
Target::Target(const Node* node, Where place)
    : Target(
          node != nullptr ? "the given node" : "a null node", [node](const Node& other) { return &other == node; },
          place) {}

Target Target::within(const Node* ancestor) const {
    // Copies the inner test, so the new target does not depend on this one. Calls can be chained,
    // and then a node must lie within each ancestor.
    return {description + " within the given node",
            [inner = test, ancestor](const Node& node) { return inner(node) && node.isWithin(ancestor); }, where};
}

std::string Target::describe() const {
    return fmt::format("{} ({}:{})", description, where.file, where.line);
}

Target byText(std::string_view text, Target::Where place) {
    return byWord("the text ", text, hasText, place);
}

Target byName(std::string_view name, Target::Where place) {
    return byWord("the name ", name, hasName, place);
}

Target byPicture(std::string_view file, Target::Where place) {
    return byWord("the picture ", file, hasPicture, place);
}

Target containing(std::string_view part, Target::Where place) {
    return byWord("a text with ", part, hasTextPart, place);
}

}  // namespace test_support
