/*
 * Plays a script line by line and stops at the first failure. The `run` subcommand gives its path
 * to PlayFile, which reads the file or the standard input and passes the text to Play; Play splits
 * it into lines, and RunCommand finds each command by its first word. Failures travel as
 * exceptions, and Play adds the script's name, the line number and the line itself.
 */
#include "gametool/script/Script.h"

#include <iostream>

#include "engine/base/Log.h"
#include "engine/data/Files.h"
#include "engine/data/Strings.h"
#include "engine/scene/Time.h"
#include "gametool/Subcommand.h"

namespace gametool {
namespace {

void RunCommand(Arguments& arguments)
{
    const std::string name = arguments.Word();
    const ScriptCommand* command = Registered<ScriptCommand>::Find(name);
    if (!command)
        throw Failure("unknown command; gametool --help lists them");

    // Engine errors are recorded in a list, so a command that returns normally may still have
    // caused one. Comparing sizes ignores older errors: with 2 before the command, Errors()[2] is
    // the first new one.
    const size_t errorsBefore = engine::Errors().size();
    command->run(arguments);
    // Only the command knows how many words it takes, so leftover words are refused after it has
    // run.
    arguments.Finish();
    if (engine::Errors().size() > errorsBefore)
        throw Failure("it caused an engine error: {}", engine::Errors()[errorsBefore]);
}

int PlayFile(const std::string& path)
{
    if (path == "-")
        return Play(std::string(std::istreambuf_iterator<char>(std::cin), {}), "stdin");
    const auto script = engine::Files::Read(path);
    if (!script)
        throw Failure("cannot read {}", path);
    return Play(*script, path);
}

const Registered<Subcommand> subcommand{{"run", "SCRIPT",
                                         "Plays a script through the real input path; - reads the standard input.",
                                         [](Arguments& arguments, Figures& figures) {
                                             const std::string path = arguments.Word();
                                             // Refuses extra words before the script starts.
                                             arguments.Finish();
                                             figures.Set("commands", PlayFile(path));
                                             figures.Set("frames", engine::Time::FrameCount());
                                         }}};

} // namespace

int Play(std::string_view script, std::string_view name)
{
    int lineNumber = 0, commands = 0;
    for (const std::string& line : engine::Split(script, '\n')) {
        // Lines without words are counted here but not in `commands`, so that a failure names the
        // true line of the script.
        ++lineNumber;
        try {
            if (Arguments arguments = Arguments::Split(line); !arguments.IsEmpty()) {
                RunCommand(arguments);
                ++commands;
            }
        } catch (const std::exception& error) {
            throw Failure("{}:{}: {}: {}", name, lineNumber, engine::Trim(line), error.what());
        }
    }
    return commands;
}

} // namespace gametool
