// Script lines that play a stored cutscene and wait for it.
#include "cutscenes/ActionManager.h"
#include "gametool/Failure.h"
#include "gametool/script/Script.h"
#include "quests/Quest.h"

namespace gametool {
namespace {

/// Reads the cutscene in place of any queued one and starts it, as a caller outside the story does.
void PlayCutscene(Arguments& arguments)
{
    const std::string folder = arguments.Option("folder").value_or("ActionsScriptableObjects");
    const std::string name = arguments.Word();
    if (!ActionManager::ReadFromScriptableObject(folder, name, std::make_shared<Quest>(), true))
        throw Failure("no cutscene {} in {}", name, folder);
    ActionManager::Start();
}

const Registered<ScriptCommand> commands{
    {"cutscene", "[--folder FOLDER] NAME", "Plays a stored cutscene of that folder (default the quests' one).",
     PlayCutscene},
};

const Registered<Condition> conditions{
    {"cutscene", "", "A cutscene is playing.", [](Arguments&, std::string&) { return ActionManager::IsRunning(); }},
};

} // namespace
} // namespace gametool
