#pragma once

#include <functional>
#include <string>
#include <vector>

/// A language's plural rules: the text "plural_forms" holds regular expressions, separated by ";".
class PluralisationForms {
public:
    /// From the current table. A rule that is no regular expression matches nothing.
    PluralisationForms();

    /// "key.pfN", where N is the first rule that matches the number, or else the count of rules.
    std::string GetPluralizedKey(const std::string& key, const std::string& number) const;

private:
    std::vector<std::function<bool(const std::string&)>> _regexs;
};
