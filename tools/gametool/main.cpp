/*
 * Finds the subcommand named on the command line, runs it inside a sandbox and turns the engine's
 * error list into the exit status. The help text is built from the same registries that
 * subcommands, script commands and conditions enter themselves in.
 */
#include <csignal>

#include "engine/base/Log.h"
#include "gametool/Sandbox.h"
#include "gametool/Subcommand.h"
#include "gametool/script/Script.h"

namespace {

using namespace gametool;

// Works for any registered type whose entries have a usage and a help text.
template <class Entry>
void PrintEntries(std::string_view title)
{
    fmt::print("\n{}:\n", title);
    for (const auto& [name, entry] : Registered<Entry>::All())
        fmt::print("  {} {}\n      {}\n", name, entry.usage, entry.help);
}

void PrintHelp()
{
    fmt::print("usage: gametool SUBCOMMAND [--data DIR] [--seed N] [--log] ...\n"
               "Runs the game's code on a virtual clock, without a display. The data folder is a temporary one unless\n"
               "--data names another; --log prints the game's log. Any engine error makes the run fail.\n");
    PrintEntries<Subcommand>("Subcommands");
    PrintEntries<ScriptCommand>("Script commands, one to a line (# starts a comment, \"...\" keeps spaces)");
    PrintEntries<Condition>("Conditions");
    fmt::print("\nAn OBJECT is the name of an active object, after any of its ancestors' (Popup/Close); Name[2] is the "
               "second\n"
               "match, and text:WORDS is what shows those words. A TARGET is an OBJECT's middle, X,Y in pixels from "
               "the bottom\n"
               "left, or X%,Y% of the screen.\n");
}

// The log switch, data folder and seed are read before the subcommand sees the arguments. The
// sandbox is a local, so it lasts until the subcommand is done; the seed is 1 unless given.
void Run(const Subcommand& subcommand, Arguments& arguments, Figures& figures)
{
    engine::SetLogEnabled(arguments.Flag("log"));
    const auto dataFolder = arguments.Option("data");
    const Sandbox sandbox(dataFolder, static_cast<int>(arguments.NumberOption("seed", 1)));
    subcommand.run(arguments, figures);
    arguments.Finish();
}

} // namespace

int main(int argc, char** argv)
{
    // Keeps what is printed in order with the errors.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    // Writing to a pipe whose reader has gone then fails with an error instead of ending the
    // process.
    std::signal(SIGPIPE, SIG_IGN);

    Arguments arguments({argv + 1, argv + argc});
    if (arguments.IsEmpty() || arguments.Flag("help")) {
        PrintHelp();
        // Asking for help succeeds, but a call with no arguments prints the same help and fails.
        return argc > 1 ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    const Subcommand* subcommand = Registered<Subcommand>::Find(arguments.Word());
    if (!subcommand) {
        fmt::print(stderr, "gametool: unknown subcommand '{}'; try --help\n", argv[1]);
        return EXIT_FAILURE;
    }

    // Declared outside the guarded call, so the figures can still be printed after it, with the
    // error count added.
    Figures figures;
    engine::Guarded([&] { Run(*subcommand, arguments, figures); });
    figures.Set("errors", engine::Errors().size());
    fmt::print("{}\n", figures.Line());
    return engine::Errors().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
