#pragma once

#include <string>

/// The texts of the current language.
class Language {
public:
    /// The text of a key; empty while no table is loaded. The sheet does not narrow the search.
    static std::string Get(const std::string& key, const std::string& sheetTitle = "");
};
