/*
 * Gathers the names of played sounds into one list, which the `sounds` command prints and empties
 * and the `sound` condition searches without emptying.
 */
#include "engine/audio/PlayedSounds.h"
#include "gametool/script/Script.h"

namespace gametool {
namespace {

/// The sounds since the script last listed them.
std::vector<std::string>& Heard()
{
    static std::vector<std::string> heard;
    // Every access first appends whatever Take hands over, so both callers work on a current list.
    std::ranges::move(engine::PlayedSounds::Take(), std::back_inserter(heard));
    return heard;
}

void ListSounds(Arguments&)
{
    // The exchange leaves an empty list behind.
    for (const std::string& name : std::exchange(Heard(), {}))
        fmt::print("sound: {}\n", name);
}

bool WasHeard(Arguments& arguments, std::string& seen)
{
    for (const std::string& name : Heard())
        seen += name + " ";
    return std::ranges::count(Heard(), arguments.Word()) > 0;
}

const Registered<ScriptCommand> commands{
    {"sounds", "", "Lists the sounds played so far, and forgets them.", ListSounds}};
const Registered<Condition> conditions{{"sound", "NAME", "That clip was played since the last `sounds`.", WasHeard}};

} // namespace
} // namespace gametool
