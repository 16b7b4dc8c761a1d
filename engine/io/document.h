#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace engine {

/// A tree of values read from JSON or a property list. Asking for what is not there gives an empty value.
class Document {
public:
    enum class Kind { Empty, Bool, Number, Text, List, Dictionary };

    /// A missing or malformed file is an empty document; a malformed one is logged.
    static Document fromJsonFile(std::string_view path);
    static Document fromPropertyListFile(std::string_view path);

    [[nodiscard]] const Document& operator[](std::string_view name) const;
    [[nodiscard]] const Document& at(std::size_t index) const;
    [[nodiscard]] bool isEmpty() const { return kind == Kind::Empty; }
    [[nodiscard]] int asInt(int fallback = 0) const;
    [[nodiscard]] float asFloat(float fallback = 0) const;
    /// Reads the text "{{x,y},{w,h}}"; all zero when it has fewer than four pieces.
    [[nodiscard]] Rect asRect() const;

    Kind kind = Kind::Empty;
    /// This value's name in the dictionary that holds it.
    std::string key;
    std::string text;
    double number = 0;
    /// The entries of a list or a dictionary, in file order.
    std::vector<Document> items;
};

}  // namespace engine
