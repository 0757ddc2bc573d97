#pragma once

#include <string>

/// Texts whose wording depends on a number.
class LocalizationUtils {
public:
    /// The text of "key.pfN", where N is the language's plural form for that number.
    static std::string GetPluralized(const std::string& key, int number) { return GetPluralized(key, "", number); }
    static std::string GetPluralized(const std::string& key, const std::string& sheetTitle, int number);
};
