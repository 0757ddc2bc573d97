#pragma once

#include "engine/data/Json.h"
#include "engine/reflect/TypeInfo.h"

#include <optional>
#include <string>
#include <vector>

/// The place of a value in a save's JSON, as its reading names it: keys and indices of lists. A key that goes on from
/// a text goes on in the JSON that the text holds, as the events keep their records.
class SavePath {
public:
    struct Step {
        std::string key;
        size_t index = 0;
        bool isIndex = false;

        bool operator==(const Step&) const = default;
    };

    SavePath() = default;
    /// The place that a reading has reached.
    explicit SavePath(const std::vector<engine::ReadContext::Step>& place);

    /// "progressData.Currencys[1].value"
    std::string Text() const;
    const std::vector<Step>& Steps() const { return steps; }
    /// Whether the value here is, or holds, the one at `other`.
    bool Holds(const SavePath& other) const;

    /// The value here, when `root` has one.
    std::optional<engine::Json> In(const engine::Json& root) const;
    /// `root` with `value` here, a missing key added last; unchanged where the place does not exist.
    engine::Json Put(const engine::Json& root, const engine::Json& value) const;

    bool operator==(const SavePath&) const = default;

private:
    std::vector<Step> steps;
};
