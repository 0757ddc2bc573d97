#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "gametool/Arguments.h"
#include "gametool/Failure.h"
#include "gametool/Registered.h"

namespace gametool {

/// One kind of script line. It prints to the standard output and fails by throwing.
/// Add one with `Registered<ScriptCommand>`.
struct ScriptCommand {
    std::string name;
    std::string usage;
    std::string help;
    std::function<void(Arguments&)> run;
};

/// Something that `expect` and `wait-for` can ask about. Add one with `Registered<Condition>`.
struct Condition {
    std::string name;
    std::string usage;
    std::string help;
    /// Takes the arguments and tells whether it holds now. It may put what it found instead into `seen`.
    std::function<bool(Arguments&, std::string& seen)> holds;
};

/// Runs a script against the live engine, also from a test. Throws a `Failure` that names the line at the first
/// command that fails or causes an engine error. Returns the number of commands.
int Play(std::string_view script, std::string_view name = "script");

} // namespace gametool
