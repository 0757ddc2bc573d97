#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

template <class T>
class TypeBuilder;

/// How letters are drawn, apart from size and colour.
struct Emphasis {
    static void Describe(TypeBuilder<Emphasis>& type);

    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;

    bool operator==(const Emphasis&) const = default;
};

/// One character of a text, with what the tags around it ask for.
struct RichCharacter {
    char32_t code = 0;
    /// Replaces the text's own colour.
    std::optional<Color> color;
    /// Relative to the text's own size.
    float scale = 1;
    Emphasis emphasis;
};

/// Reads the tags <color=#rrggbb|name>, <size=40|+4|-4|80%>, <b>, <i>, <u>, <s> and <br>. Tags nest and need not be
/// closed. One with an unusable value, or a closing tag too many, has no effect; anything else in angle brackets is
/// text.
std::vector<RichCharacter> ParseRichText(std::string_view text, float size, Emphasis emphasis = {});

/// Takes every character as it stands.
std::vector<RichCharacter> ParsePlainText(std::string_view text, Emphasis emphasis = {});

} // namespace engine
