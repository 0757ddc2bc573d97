/*
 * Lets scripts pass time, scale it or move the calendar clock, with a step of the game after each
 * clock change.
 */
#include "engine/data/Clock.h"
#include "engine/scene/Time.h"
#include "gametool/script/Driver.h"
#include "gametool/script/Script.h"

namespace gametool {
namespace {

using namespace engine;

void MoveClock(Arguments& arguments)
{
    static const std::map<char, double> unitSeconds = {{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
    const std::string word = arguments.Word();
    // A full moment is tried first and becomes a jump by its distance from the clock's present
    // time.
    if (const auto moment = DateTime::TryParse(word, "yyyy-MM-dd HH:mm")) {
        Clock::Jump(*moment - Clock::UtcNow());
    } else if (word.size() > 2 && (word[0] == '+' || word[0] == '-') && unitSeconds.contains(word.back())) {
        // For "-2d" the middle is "2", so the jump is -172800 seconds. The size check above
        // ensures at least one character between sign and unit.
        const double seconds = ParseNumber(word.substr(1, word.size() - 2)) * unitSeconds.at(word.back());
        Clock::Jump(TimeSpan::FromSeconds(word[0] == '+' ? seconds : -seconds));
    } else {
        throw Failure("'{}' is neither a span nor a moment", word);
    }
    Step();
}

const Registered<ScriptCommand> commands{
    {"wait", "SECONDS", "Lets time pass.", [](Arguments& arguments) { gametool::Wait(arguments.Number()); }},
    {"frames", "COUNT", "Lets frames pass.", [](Arguments& arguments) { Step(arguments.Integer()); }},
    {"clock", "+30m | -2d | \"2025-12-24 18:00\"", "Moves the calendar clock (s, m, h, d), or sets it in UTC.",
     MoveClock},
    {"time-scale", "FACTOR", "Speeds game time up or down.",
     [](Arguments& arguments) { Time::SetScale(arguments.Number()); }},
};

} // namespace
} // namespace gametool
