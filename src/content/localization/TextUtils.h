#pragma once

#include <string>

/// Timer texts, the player's own words in dialogues, and number conditions.
class TextUtils {
public:
    /// In its two largest units, such as "1h 5m".
    static std::string SecondsToText(int seconds);
    /// Replaces each "%word%" by what the player typed for that word.
    static std::string ReplaceDialogueTextByUserInput(const std::string& dialogue);
    /// Wraps a text in the colour of a word; only "name" has one.
    static std::string UpTextStyle(const std::string& text, const std::string& textStyle);
    /// Whether the value meets all conditions of a list such as "> 2,<= 5".
    static bool ComplexNumberCompare(const std::string& input, int value);
    static bool NumberCompare(const std::string& input, int value);
};
