#pragma once

#include <functional>
#include <string>

#include "gametool/Arguments.h"
#include "gametool/Failure.h"
#include "gametool/Registered.h"

namespace gametool {

/// The key=value pairs of a subcommand's closing line, in the order they were first set. `errors` is added last.
class Figures {
public:
    template <class T>
    void Set(const std::string& key, const T& value)
    {
        const auto found = std::ranges::find(pairs, key, &Pair::first);
        (found == pairs.end() ? pairs.emplace_back(key, "") : *found).second = fmt::format("{}", value);
    }

    std::string Line() const
    {
        std::string line;
        for (const auto& [key, value] : pairs)
            line += fmt::format("{}{}={}", line.empty() ? "" : " ", key, value);
        return line;
    }

private:
    using Pair = std::pair<std::string, std::string>;
    std::vector<Pair> pairs;
};

/// A job of the tool: `gametool NAME ...`. It fails by throwing or by reporting an engine error.
/// The engine is ready when it starts, with `--data` and `--seed` applied. Add one with `Registered<Subcommand>`.
struct Subcommand {
    std::string name;
    std::string usage;
    std::string help;
    std::function<void(Arguments&, Figures&)> run;
};

} // namespace gametool
