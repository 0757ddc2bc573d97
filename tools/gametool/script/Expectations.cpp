#include "engine/app/Application.h"
#include "engine/data/Strings.h"
#include "engine/scene/Scenes.h"
#include "engine/text/TextBlock.h"
#include "gametool/script/Driver.h"
#include "gametool/script/Script.h"
#include "gametool/script/Targets.h"

namespace gametool {
namespace {

using namespace engine;

void Await(Arguments& arguments, double timeout)
{
    std::string name = arguments.Word();
    const bool wanted = name != "not";
    if (!wanted)
        name = arguments.Word();
    const Condition* condition = Registered<Condition>::Find(name);
    if (!condition)
        throw Failure("unknown condition '{}'", name);

    const std::vector<std::string> words = arguments.Rest();
    std::string seen;
    const auto isMet = [&] {
        Arguments own(words);
        seen.clear();
        const bool holds = condition->holds(own, seen);
        own.Finish();
        return holds == wanted;
    };
    if (!WaitUntil(isMet, timeout))
        throw Failure("{}{}{}", timeout > 0 ? fmt::format("not so after {} s", timeout) : "not so",
                      seen.empty() ? "" : "; found ", seen);
}

bool ShowsText(Arguments& arguments, std::string& seen)
{
    const std::string words = arguments.Word();
    const auto within = arguments.IsEmpty() ? SceneObject::Roots() : FindObjects(arguments.Word());
    bool found = false;
    for (const VisibleText& text : VisibleTexts()) {
        if (std::ranges::any_of(within, [&](const auto& ancestor) { return text.object->IsInside(ancestor); })) {
            found |= Contains(text.words, words);
            seen += fmt::format("\"{}\" ", text.words);
        }
    }
    return found;
}

bool HasOverflow(Arguments&, std::string& seen)
{
    bool found = false;
    for (const VisibleText& text : VisibleTexts()) {
        if (text.object->GetComponent<TextBlock>()->Overflows()) {
            found = true;
            seen += fmt::format("\"{}\" ", text.words);
        }
    }
    return found;
}

bool HasCount(Arguments& arguments, std::string& seen)
{
    const int count = static_cast<int>(FindObjects(arguments.Word()).size());
    seen = std::to_string(count);
    return count == arguments.Integer();
}

bool HasScene(Arguments& arguments, std::string& seen)
{
    seen = Scenes::ActiveScene();
    return Scenes::IsLoaded(arguments.Word());
}

const Registered<ScriptCommand> commands{
    {"expect", "[not] CONDITION", "Fails unless it holds now.", [](Arguments& arguments) { Await(arguments, 0); }},
    {"wait-for", "[--seconds S] [not] CONDITION", "Waits until it holds; fails after 20 seconds.",
     [](Arguments& arguments) { Await(arguments, arguments.NumberOption("seconds", DefaultTimeout)); }},
};

const Registered<Condition> conditions{
    {"object", "OBJECT", "Such an object is active.",
     [](Arguments& arguments, std::string&) { return !FindObjects(arguments.Word()).empty(); }},
    {"count", "OBJECT N", "That many such objects are active.", HasCount},
    {"text", "WORDS [OBJECT]", "A visible text, anywhere or within the object, contains the words.", ShowsText},
    {"overflow", "", "A visible text does not fit its rectangle.", HasOverflow},
    {"scene", "NAME", "The scene is loaded.", HasScene},
    {"quitting", "", "The game has asked to quit.", [](Arguments&, std::string&) { return Application::IsQuitting(); }},
};

} // namespace
} // namespace gametool
