/*
 * Gives scripts their lines for opening a level, moving on it, waiting for it and checking it. The
 * functions take their words from Arguments one after another, so the order of the reads is the
 * syntax of the line. Commands report trouble by throwing Failure, often with the board's picture;
 * conditions return a bool and leave what they found in `seen`. The two tables at the end tie the
 * names to the functions.
 */
#include "devtools/bot/BotStrategy.h"
#include "engine/data/Format.h"
#include "engine/data/Strings.h"
#include "gametool/board/Board.h"
#include "gametool/board/LevelSketch.h"
#include "gametool/script/Script.h"
#include "match3/session/SessionAssistant.h"
#include "match3/session/rules/CollectLevelLogic.h"

namespace gametool {
namespace {

using namespace Match3Engine;

// An empty result means that the word did not parse. Fractions are cut off by the cast, so "3,4"
// gives the cell {3, 4}.
Position NextCell(Arguments& arguments)
{
    const std::string word = arguments.Word();
    const std::vector<float> numbers = TryParseNumbers(word, ',', 2);
    if (numbers.empty())
        throw Failure("'{}' is no cell", word);
    return {static_cast<int>(numbers[0]), static_cast<int>(numbers[1])};
}

void Level(Arguments& arguments)
{
    const int seed = static_cast<int>(arguments.NumberOption("seed", 0));
    const int number = static_cast<int>(arguments.NumberOption("as", GuestLevelNumber));
    const std::string name = arguments.Word();
    // A plain number opens the game's own level and leaves at once, so --as counts only for files
    // and sketches: `12 --as 950` still plays 12.
    if (const std::optional<double> own = TryParseNumber(name))
        return OpenLevel(static_cast<int>(*own), seed);
    FieldData level = name.ends_with(".xml") ? ReadLevel(name) : SketchLevel(name);
    // Seed 0 stands for no option and keeps the seed of the file or sketch.
    if (seed != 0)
        level.seed = seed;
    OpenLevel(std::move(level), number);
}

void Swap(Arguments& arguments)
{
    if (arguments.Flag("any")) {
        const std::optional<BotStrategy::BotMove> move = BotStrategy().ChooseMove();
        if (!move)
            throw Failure("the board has no move\n{}", DescribeBoard());
        return SwapCells({move->fromX, move->fromY}, {move->toX, move->toY});
    }
    // The first cell needs its own statement: C++ does not fix the order in which arguments are
    // evaluated, so two calls inside SwapCells could exchange start and end.
    const Position from = NextCell(arguments);
    SwapCells(from, NextCell(arguments));
}

void Rest(Arguments& arguments)
{
    if (!WaitForRest(arguments.IsEmpty() ? RestTimeout : arguments.Number()))
        throw Failure("the board doesn't come to rest\n{}", DescribeBoard());
}

bool ShowsPicture(Arguments& arguments, std::string& seen)
{
    const auto oneLine = [](const std::string& picture) { return engine::Join(engine::SplitNonEmpty(picture), " "); };
    seen = oneLine(SketchBoard());
    // Both pictures are on one line by now, with a space between rows, so line breaks and spaces
    // in a script mean the same. The lengths must agree too: "r.b" fits "rgb" but not "rgbb".
    return std::ranges::equal(oneLine(arguments.Word()), seen,
                              [](char wanted, char found) { return wanted == '.' || wanted == found; });
}

// Fills `seen` before it reads the wanted number, and takes just one word, so HasCollected can
// call it after reading the goal's id.
bool IsNext(Arguments& arguments, int actual, std::string& seen)
{
    seen = std::to_string(actual);
    return arguments.Integer() == actual;
}

bool HasCollected(Arguments& arguments, std::string& seen)
{
    const int id = arguments.Integer();
    const auto logic = SessionAssistant::logic.As<CollectLevelLogic>();
    // A level whose rules are not CollectLevelLogic ends in the same failure as an unknown id, not
    // in a plain false.
    const TaskPtr task = logic ? logic->GetTask(id) : nullptr;
    if (!task)
        throw Failure("the level has no goal {}", id);
    return IsNext(arguments, task->Collected(), seen);
}

const Registered<ScriptCommand> commands{
    {"level", "NUMBER | FILE.xml | \"rgb ... ...\" [--seed N] [--as NUMBER]",
     "Opens a level, a file or a sketch (LevelSketch.h), until it takes input.", Level},
    {"lesson", "NUMBER", "Opens a level with its tutorial, which `level` skips.",
     [](Arguments& arguments) { OpenLesson(static_cast<int>(arguments.Number())); }},
    {"damage-level", "NUMBER cut|one-colour",
     "Damages a main level's file as the game holds it: cuts it in half, or leaves it one colour of chips.",
     [](Arguments& arguments) {
         // Read ahead of the call, so that the number is surely taken before the word that follows
         // it.
         const int number = static_cast<int>(arguments.Number());
         DamageLevel(number, arguments.Word());
     }},
    {"swap", "X,Y X,Y | --any",
     "Drags from one cell to another; 0,0 is the lower left. --any drags the bot's choice of move at once, whether or "
     "not the board would take a move now.",
     Swap},
    {"tap-cell", "X,Y", "Taps a cell.", [](Arguments& arguments) { TapCell(NextCell(arguments)); }},
    {"rest", "[SECONDS]", "Waits until the board rests.", Rest},
    {"restart", "", "Builds the open level again in its scene, as a retry does, and waits until it takes input.",
     [](Arguments&) { RestartLevel(); }},
    {"board", "", "Prints the board with its goals, moves and busy counters.",
     [](Arguments&) { fmt::print("{}", DescribeBoard()); }},
};

const Registered<Condition> conditions{
    {"board", "\"rgb .._ ...\"", "The board looks like that; a dot is anything.", ShowsPicture},
    {"moves", "COUNT", "That many moves are left.",
     [](Arguments& arguments, std::string& seen) { return IsNext(arguments, SessionAssistant::MovesCount(), seen); }},
    {"collected", "GOAL COUNT", "The goal of that id has counted that many.", HasCollected},
};

} // namespace
} // namespace gametool
