#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace test_support {

/// Says which node a script means. A plain string is a label's whole text, a node's name or a picture's file name:
///
///     player.tap("CLAIM");
///     player.tap("btn-cross.png");
///     player.tap(Target("Buy").within(card));
///     player.tap(containing("Level"));
///
/// It remembers where it was written, so that a failure can point there.
class Target {
public:
    using Test = std::function<bool(const engine::Node&)>;
    /// In place of std::source_location, which clang-tidy 14 does not know.
    struct Where {
        static Where current(const char* file = __builtin_FILE(), int line = __builtin_LINE()) { return {file, line}; }

        const char* file;
        int line;
    };

    // NOLINTBEGIN(google-explicit-constructor): these are what scripts write.
    Target(std::string_view word, Where place = Where::current());
    Target(const char* word, Where place = Where::current()) : Target(std::string_view(word), place) {}
    Target(const std::string& word, Where place = Where::current()) : Target(std::string_view(word), place) {}
    Target(const engine::Node* node, Where place = Where::current());
    // NOLINTEND(google-explicit-constructor)
    Target(std::string what, Test nodeTest, Where place = Where::current());

    /// Only in that subtree.
    [[nodiscard]] Target within(const engine::Node* ancestor) const;

    [[nodiscard]] bool matches(const engine::Node& node) const { return test(node); }
    /// For failure messages.
    [[nodiscard]] std::string describe() const;

private:
    std::string description;
    Test test;
    Where where;
};

// For a word that could mean more than one kind of thing.
[[nodiscard]] Target byText(std::string_view text, Target::Where place = Target::Where::current());
[[nodiscard]] Target byName(std::string_view name, Target::Where place = Target::Where::current());
[[nodiscard]] Target byPicture(std::string_view file, Target::Where place = Target::Where::current());
/// A label with that somewhere in its text.
[[nodiscard]] Target containing(std::string_view part, Target::Where place = Target::Where::current());

}  // namespace test_support
