// Plays many levels to their ends. Each run has a process of its own: it starts from a fresh game, so that it can be
// repeated alone, and its crash costs only that run.

#include <ctime>
#include <map>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/data/Format.h"
#include "engine/scene/Time.h"
#include "gametool/Sandbox.h"
#include "gametool/Subcommand.h"
#include "gametool/board/Board.h"
#include "gametool/script/Driver.h"
#include "gametool/soak/CampaignCurve.h"
#include "gametool/soak/DataComplaints.h"
#include "gametool/soak/MixedLevel.h"
#include "gametool/soak/MutatedLevel.h"
#include "gametool/soak/RandomLevel.h"
#include "gametool/soak/RandomPlayer.h"
#include "match3/level/records/LevelLoaderXML.h"
#include "match3/session/rules/CollectLevelLogic.h"

namespace gametool {
namespace {

using Outcome = RandomPlayer::Outcome;

/// Where a generated level comes from.
constexpr const char* PlainLevel = "--generated";
// Both markers are spelt like the options that ask for such levels and stand in Run::file in place
// of a path, so CommandToRepeat can print the field as it is and get a valid command.
constexpr const char* MixedElements = "--mixed";

// One level played with one seed. Anything in `file` other than the two markers is taken for a
// path.
struct Run {
    /// A level file, or one of the two kinds of generated level.
    std::string file;
    // Feeds the sandbox, the player, the generated level, the spoiling of a file and the level's
    // own seed, so this one number with the same options repeats the run.
    int seed = 0;

    bool IsMixed() const { return file == MixedElements; }
    bool IsFile() const { return file != PlainLevel && !IsMixed(); }
    /// A campaign level plays under its own number, with what the game gives that level: what falls into it first
    /// and the help of its refill.
    int Number() const { return (IsFile() ? CampaignLevelNumber(file) : std::nullopt).value_or(GuestLevelNumber); }
};

// Soak fills this by position, so the order of the fields must match the order of the values
// there.
struct Options {
    bool restless = false;
    bool draw = false;
    bool leave = false;
    /// Each file is spoilt a little, in another way for each seed.
    bool mutated = false;
    double timeScale = 1;
    RandomPlayer::Mind mind = RandomPlayer::Mind::Chance;
    /// In place of the level's own limit, when above 0.
    int moves = 0;
};

/// A goal that a lost level left unmet.
struct UnmetGoal {
    int id = 0;
    int collected = 0;
    // Stays 0 in a slot that holds no goal; PrintUnmetGoals skips such slots.
    int need = 0;
};

/// Written by a run's process into memory that it shares with the tool.
struct Result {
    // A run that is rejected, or that ends before the player returns an outcome, keeps this value.
    // Summarise therefore leaves the rejected ones out when it counts the stuck.
    Outcome outcome = Outcome::Stuck;
    /// The loader refused the spoilt file, as it should.
    bool rejected = false;
    std::uint64_t digest = 0;
    int turns = 0;
    int departures = 0;
    double gameSeconds = 0;
    double processorSeconds = 0;
    std::array<UnmetGoal, 4> unmet{};
};

// Builds a command for this run alone: options at their defaults are left out, and so is the
// number of seeds. Seed 7 with the bot and 20 moves on a.xml gives "gametool soak --seed 7
// --player bot --moves 20 a.xml". An option that changes how a run plays must be added here too,
// or the printed command plays another game.
std::string CommandToRepeat(const Run& run, const Options& options)
{
    return fmt::format("gametool soak --seed {}{}{}{}{}{}{} {}", run.seed,
                       options.mind == RandomPlayer::Mind::Bot ? " --player bot" : "",
                       options.restless ? " --restless" : "", options.leave ? " --leave" : "",
                       options.mutated ? " --mutated" : "",
                       options.timeScale != 1 ? fmt::format(" --time-scale {}", options.timeScale) : "",
                       options.moves > 0 ? fmt::format(" --moves {}", options.moves) : "", run.file);
}

/// The generated level of a mixed run; it must load without a complaint about its data.
Match3Engine::FieldData ReadMixedLevel(int seed)
{
    // A mixed level that does not parse fails its run, whereas a spoilt file that is refused is
    // only counted as rejected.
    const auto level = Match3Engine::LevelLoaderXML::TryParseLevel(MixedLevel(seed), "mixed");
    if (!level)
        throw Failure("the mixed level of seed {} does not load", seed);
    return *level;
}

/// Opens the level and fails on any complaint of the builder about its data.
void OpenSoundLevel(const Match3Engine::FieldData& level)
{
    // Has to exist before the level opens, because its lines are read right afterwards for what
    // the opening complained of.
    const DataComplaints complaints;
    OpenLevel(level);
    if (!complaints.lines.empty())
        throw Failure("the generated level holds bad data: {}", engine::Join(complaints.lines, "; "));
}

/// The goals that a level that was not won left unmet.
void NoteUnmetGoals(Result& result)
{
    // Without this logic there is nothing to read, and the slots keep their zeros.
    const auto logic = Match3Engine::CollectLevelLogic::Current();
    if (!logic)
        return;
    // Counts the slots filled so far. Unmet goals beyond the size of the array are dropped.
    size_t next = 0;
    for (const auto& task : logic->TaskList)
        if (next < result.unmet.size() && task->IsNeedToComplete() && !task->CompleteProcces())
            result.unmet[next++] = {task->TargetId(), task->Collected(), task->Need()};
}

// Runs in the child process. The player and the list of changes are declared outside the guarded
// part because the digest, the counts and the report after it need them even when the level was
// rejected or broke off.
void Play(const Run& run, const Options& options, Result& result)
{
    const Sandbox sandbox(std::nullopt, run.seed);
    RandomPlayer player(run.seed, options.restless, options.mind);
    std::vector<std::string> changes;
    engine::Guarded([&] {
        std::shared_ptr<Match3Engine::FieldData> spoilt;
        // Only files are spoilt; generated levels in the same command play unchanged.
        if (options.mutated && run.IsFile()) {
            spoilt = MutatedLevel(run.file, run.seed, changes);
            if (!spoilt) {
                // The return leaves only the guarded function, so the figures below are still
                // written, for a player that made no move.
                result.rejected = true;
                return;
            }
        }
        // The spoilt copy comes first, as a mutated run is a file run too and would otherwise read
        // the file unspoilt.
        auto level = spoilt          ? *spoilt
                     : run.IsMixed() ? ReadMixedLevel(run.seed)
                     : run.IsFile()  ? ReadLevel(run.file)
                                     : RandomLevel(run.seed);
        level.seed = run.seed;
        // Only a level that already has a number of moves gets the new one; one without keeps its
        // own rules.
        if (options.moves > 0 && level.levelBalance && level.levelBalance->moves)
            level.levelBalance->moves = options.moves;
        DrawEveryFrame(options.draw);
        if (run.IsMixed())
            OpenSoundLevel(level);
        else
            OpenLevel(level, run.Number());
        engine::Time::SetScale(static_cast<float>(options.timeScale));
        // The callback holds a reference to `level`, which lives only inside this guarded
        // function, while the player outlives it. Playing must therefore end in here; afterwards
        // the player may only be asked for what it recorded.
        if (options.leave)
            player.LeaveMidCombo([&level, &options, &run](bool restart) {
                // Either way the same level begins again: by a restart, or by opening the data
                // already read, with moves replaced and spoilt values kept. The time scale is then
                // set again, as after the first opening.
                if (restart)
                    RestartLevel();
                else
                    OpenLevel(level, run.Number());
                engine::Time::SetScale(static_cast<float>(options.timeScale));
            });

        // Both clocks start after the level has opened, so loading does not count towards the
        // speed. std::clock measures this process's processor time, so other runs at work beside
        // it are not counted in.
        const double gameStart = engine::Time::Now();
        const std::clock_t start = std::clock();
        result.outcome = player.Play();
        result.gameSeconds = engine::Time::Now() - gameStart;
        result.processorSeconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        // Only these two outcomes note goals; a stuck run leaves its slots empty.
        if (result.outcome == Outcome::Lost || result.outcome == Outcome::Blocked)
            NoteUnmetGoals(result);
    });
    result.digest = player.Digest();
    result.turns = player.Turns();
    result.departures = player.Departures();
    // Tells what is needed to understand a failed run: what was spoilt, the mixed level's text,
    // the gestures and the board. It is guarded as well, since it looks at a board after something
    // has already gone wrong.
    if (!engine::Errors().empty())
        engine::Guarded([&] {
            for (const std::string& change : changes)
                fmt::print("spoilt: {}\n", change);
            // The text is made anew from the seed, which relies on MixedLevel giving the same text
            // for the same seed.
            if (run.IsMixed())
                fmt::print("level:\n{}", MixedLevel(run.seed));
            fmt::print("moves:{}\n{}", player.Gestures(), DescribeBoard());
        });
}

// Returns only in the parent, with the child's process id. The child plays its run and ends inside
// this function, so it never gets back into the loop of PlayAll.
pid_t Launch(const Run& run, const Options& options, Result& result)
{
    const pid_t child = fork();
    if (child < 0)
        throw Failure("cannot start another process");
    if (child > 0)
        return child;
    // The child starts with a copy of the parent's errors. If run 1 failed before run 2 was
    // launched, run 2 would inherit that error and exit as failed without this call.
    engine::TakeErrors();
    Play(run, options, result);
    // Ends the child without the exit handlers and static destructors it inherited from the tool.
    // The status is how PlayAll learns that errors were reported.
    _exit(engine::Errors().empty() ? EXIT_SUCCESS : EXIT_FAILURE);
}

// Keeps up to `jobs` children going and gives the results in the order of `runs`, whatever order
// they end in. Needs at least one run, since mmap refuses a length of 0, and at least one job.
std::vector<Result> PlayAll(const std::vector<Run>& runs, const Options& options, size_t jobs)
{
    const size_t bytes = runs.size() * sizeof(Result);
    // Mapped before the first fork, so that each child inherits the same pages and what it writes
    // is seen here.
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        throw Failure("cannot share memory with the runs");
    const std::span shared(static_cast<Result*>(memory), runs.size());
    // Gives each slot its default values before any child starts; a run that crashes early leaves
    // them behind.
    std::ranges::uninitialized_value_construct(shared);

    std::map<pid_t, const Run*> running;
    // Goes on until all runs are started and all children have ended. With 2 jobs and 5 runs it
    // starts two, waits for one to end, starts the third, and so on.
    for (size_t next = 0; next < runs.size() || !running.empty();) {
        for (; next < runs.size() && running.size() < jobs; ++next)
            running[Launch(runs[next], options, shared[next])] = &runs[next];
        int status = 0;
        // Blocks until some child ends, then takes it off the map, which frees its place for the
        // next run.
        const auto ended = running.extract(wait(&status));
        if (ended && status != 0)
            engine::ReportError(fmt::format("{}: {}", WIFSIGNALED(status) ? "crashed" : "failed",
                                            CommandToRepeat(*ended.mapped(), options)));
    }
    // Copied before the unmapping, as the span points into that memory.
    std::vector<Result> results(shared.begin(), shared.end());
    munmap(memory, bytes);
    return results;
}

void Summarise(const std::vector<Result>& results, Figures& figures)
{
    Result total;
    for (const Result& result : results) {
        // The factor makes the order count: digests 2 and 3 give 2 * 31 + 3 = 65, swapped they
        // give 95. Results follow the order of the runs, so the number of jobs does not change the
        // sum.
        total.digest = total.digest * 31 + result.digest;
        total.gameSeconds += result.gameSeconds;
        total.departures += result.departures;
        total.processorSeconds += result.processorSeconds;
    }
    const auto count = [&](Outcome outcome) { return std::ranges::count(results, outcome, &Result::outcome); };
    // Speed is game time over processor time: 600 game seconds in 3 processor seconds print as
    // 200x. The lower bound avoids a division by zero when nothing was played.
    fmt::print("boards={:016x} speed={:.0f}x blocked={}\n", total.digest,
               total.gameSeconds / std::max(total.processorSeconds, 1e-6), count(Outcome::Blocked));
    const auto rejected = std::ranges::count(results, true, &Result::rejected);
    if (rejected > 0)
        figures.Set("rejected", rejected);
    figures.Set("runs", results.size());
    figures.Set("won", count(Outcome::Won));
    // Blocked runs count as lost here; their own number stands in the printed line above.
    figures.Set("lost", count(Outcome::Lost) + count(Outcome::Blocked));
    figures.Set("stuck", std::ranges::count_if(results, [](const Result& result) {
                    return result.outcome == Outcome::Stuck && !result.rejected;
                }));
    if (total.departures > 0)
        figures.Set("left_mid_combo", total.departures);
}

/// How often each goal was left unmet, and by how much at most, to tell a hard goal from one that cannot be met.
void PrintUnmetGoals(const std::vector<Run>& runs, const std::vector<Result>& results, const Options& options)
{
    // From a goal's id to the number of runs that missed it and the largest shortfall.
    std::map<int, std::pair<int, int>> goals;
    for (size_t i = 0; i < results.size(); ++i)
        for (const UnmetGoal& goal : results[i].unmet)
            if (goal.need > 0) {
                // A new id starts at 0 and 0. Runs that collected 14 and 17 of 20 fall short by 6
                // and 3, which gives 2 runs, short by up to 6.
                auto& [count, shortBy] = goals[goal.id];
                ++count;
                shortBy = std::max(shortBy, goal.need - goal.collected);
                fmt::print("unmet {} {}/{}: {}\n", goal.id, goal.collected, goal.need,
                           CommandToRepeat(runs[i], options));
            }
    for (const auto& [id, figures] : goals)
        fmt::print("goal {} unmet in {} runs, short by up to {}\n", id, figures.first, figures.second);
}

/// Each level's runs lie together.
void PrintWinRates(const std::vector<Run>& runs, const std::vector<Result>& results, size_t seeds)
{
    // Steps from one level's first run to the next level's. `seeds` must not be 0, or the loop
    // would not advance; Soak has refused an empty list of runs by then, so it is at least 1.
    for (size_t first = 0; first < runs.size(); first += seeds) {
        std::vector<int> winningTurns;
        // Two runs of a level with the same seeds play alike when their digests agree.
        std::uint64_t digest = 0;
        for (const Result& result : std::span(results).subspan(first, seeds)) {
            digest = digest * 31 + result.digest;
            if (result.outcome == Outcome::Won)
                winningTurns.push_back(result.turns);
        }
        std::ranges::sort(winningTurns);
        // The share is rounded down: 3 wins of 8 print as 37%.
        fmt::print("{} won={}% boards={:016x} moves={}\n", runs[first].file, 100 * winningTurns.size() / seeds, digest,
                   engine::Join(winningTurns, ","));
    }
}

/// Holds the campaign levels among the files to the share of wins that their place asks for.
void CheckCurve(const std::vector<Run>& runs, const std::vector<Result>& results, size_t seeds, const Options& options)
{
    std::vector<CampaignRate> rates;
    for (size_t first = 0; first < runs.size(); first += seeds) {
        const std::optional<int> number = CampaignLevelNumber(runs[first].file);
        // Also ends the command for a file outside the campaign, though by now its runs have been
        // played.
        if (!number)
            throw Failure("{} is no campaign level", runs[first].file);
        const auto level = ReadLevel(runs[first].file);
        // A level whose first goal is to collect coins counts as a bonus round, which StageOf
        // takes into account.
        const bool bonusRound = level.goal1 && level.goal1->colorId == Match3Engine::ChipType::Coin;
        const auto won = std::ranges::count(std::span(results).subspan(first, seeds), Outcome::Won, &Result::outcome);
        rates.push_back({*number, StageOf(*number, bonusRound), static_cast<int>(100 * won / seeds)});
    }
    // The files come in the order of the command line, while the curve is checked in the order of
    // the levels.
    std::ranges::sort(rates, {}, &CampaignRate::level);
    for (const std::string& fault : CurveFaults(rates, options.mind == RandomPlayer::Mind::Bot))
        engine::ReportError(fault);
}

RandomPlayer::Mind ReadMind(Arguments& arguments)
{
    const std::string player = arguments.Option("player").value_or("random");
    if (player != "random" && player != "bot")
        throw Failure("the player is \"random\" or \"bot\"");
    return player == "bot" ? RandomPlayer::Mind::Bot : RandomPlayer::Mind::Chance;
}

void Soak(Arguments& arguments, Figures& figures)
{
    // By position, in the order of the fields of Options.
    const Options options{arguments.Flag("restless"),
                          arguments.Flag("draw"),
                          arguments.Flag("leave"),
                          arguments.Flag("mutated"),
                          arguments.NumberOption("time-scale", 1),
                          ReadMind(arguments),
                          static_cast<int>(arguments.NumberOption("moves", 0))};
    const int seeds = static_cast<int>(arguments.NumberOption("seeds", 1));
    // With 0 jobs PlayAll would never launch a run and its loop would not end, hence at least 1.
    const auto jobs = static_cast<size_t>(std::max(1.0, arguments.NumberOption("jobs", 1)));
    const bool generated = arguments.Flag("generated"), mixed = arguments.Flag("mixed");
    const bool listUnmet = arguments.Flag("unmet"), show = arguments.Flag("show"),
               campaign = arguments.Flag("campaign");
    std::vector<std::string> files = arguments.Rest();
    if (generated)
        files.emplace_back(PlainLevel);
    if (mixed)
        files.emplace_back(MixedElements);

    // Leaves before any run is made, so files named beside it are not played and no figures are
    // set.
    if (mixed && show) {
        for (int i = 0; i < seeds; ++i)
            fmt::print("<!-- seed {}: {} -->\n{}", Sandbox::Seed() + i,
                       engine::Join(MixedLevelKinds(Sandbox::Seed() + i), ", "), MixedLevel(Sandbox::Seed() + i));
        return;
    }
    // Grouped by file, the seeds rising within each: files a and b with 2 seeds from 5 give a5,
    // a6, b5, b6. PrintWinRates and CheckCurve cut the list into blocks of `seeds` and depend on
    // this.
    std::vector<Run> runs;
    for (const std::string& file : files)
        for (int i = 0; i < seeds; ++i)
            runs.push_back({file, Sandbox::Seed() + i});
    if (runs.empty())
        throw Failure("name a level file, or ask for --generated or --mixed");
    const std::vector<Result> results = PlayAll(runs, options, jobs);
    if (options.mind == RandomPlayer::Mind::Bot || campaign)
        PrintWinRates(runs, results, seeds);
    if (campaign)
        CheckCurve(runs, results, static_cast<size_t>(seeds), options);
    if (listUnmet)
        PrintUnmetGoals(runs, results, options);
    Summarise(results, figures);
}

const Registered<Subcommand> subcommand{
    {"soak",
     "[--seeds N] [--jobs N] [--player bot] [--generated] [--mixed] [--restless] [--leave] [--mutated] "
     "[--time-scale X] [--moves N] [--unmet] [--show] [--draw] [--campaign] FILE...",
     "Plays each level to its end with random legal moves, with N seeds from --seed on, and checks the board after "
     "every move. --generated adds a new plain level for each seed, --mixed one that mixes three or more kinds of "
     "element with specials, whose file is printed when its run fails (--show prints the files and plays nothing); "
     "--restless also taps and swipes while the board "
     "moves; --leave restarts or leaves and reenters the level, now and then, a moment after a move with a special; "
     "--mutated spoils a few values, cells or lines of each file "
     "first, in another way for each seed, and counts the files that the loader rejects. "
     "--player bot lets the bot choose, without grace moves, and prints each level's win rate. --moves N gives each "
     "level N moves; --unmet lists the goals that each lost run left unmet, with the command that repeats it. "
     "--campaign prints each level's win rate and fails where a campaign level's rate leaves the curve that its "
     "place asks for (see docs/designing.md). A campaign level plays under its own number, as in the game. The "
     "digest of "
     "the boards tells whether two builds play alike.",
     Soak}};

} // namespace
} // namespace gametool
