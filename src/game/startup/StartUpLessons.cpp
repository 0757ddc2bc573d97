// The review of the lessons against the levels that they play on, for the start and the content check.

#include "game/startup/StartUpSettingFields.h"

#include "content/localization/Language.h"
#include "engine/assets/Assets.h"
#include "engine/base/Enum.h"
#include "engine/data/Json.h"
#include "engine/data/Strings.h"
#include "game/startup/StartUpSettingText.h"
#include "match3/board/chips/Chip.h"
#include "match3/level/LevelPlace.h"
#include "match3/level/Match3Type.h"
#include "match3/level/builder/StartingSpecial.h"
#include "match3/level/records/FieldData.h"
#include "match3/level/records/LevelLoaderXML.h"
#include "match3/tutorial/FUESettings.h"
#include "match3/tutorial/actions/FUEBoosterUseActions.h"
#include "match3/tutorial/actions/FUELockAction.h"
#include "match3/tutorial/actions/FUEMatchSlotsAction.h"
#include "match3/tutorial/actions/FUEPowerupActions.h"
#include "match3/tutorial/actions/FUERefillMovesAction.h"
#include "match3/tutorial/actions/FUEShowItemsActions.h"
#include "match3/tutorial/actions/FUEShowUIActions.h"
#include "match3/tutorial/data/FUECondition.h"
#include "player/boosters/BoostersSettings.h"
#include "ui/windows/UIConstants.h"

#include <cmath>
#include <set>
#include <span>

using namespace engine;
using namespace SettingText;

namespace {

/// A track of levels, as a lesson's condition names it: the main track is the default kind with no key.
struct LessonTrack {
    Match3Type type = Match3Type::Default;
    std::string key;

    bool operator==(const LessonTrack&) const = default;
};

std::string TrackName(const LessonTrack& track)
{
    if (track == LessonTrack())
        return "the main track";
    return fmt::format("the track {} \"{}\"", EnumName(track.type), track.key);
}

/// The last level of the track, as the game settings list it; none when they don't.
std::optional<int> LastLevelOf(AssetSource& source, const LessonTrack& track)
{
    const std::optional<Json> game = TextOf(source, "SettingsBundles/GameSettings");
    if (!game)
        return std::nullopt;
    for (const Json& listed : (*game)["maxMatch3Levels"].Items())
        if (listed.IsObject() && ValueOf<Match3Type>(listed["type"]) == static_cast<int>(track.type) &&
            listed["key"].AsString() == track.key && IsWholeNumber(listed["level"], 1))
            return listed["level"].AsInt();
    return std::nullopt;
}

/// A described field of an object, by its stored name; null when its type has no such field of that C++ type.
template <class T, class Holder>
const T* StoredField(const Holder& object, std::string_view name)
{
    const TypeInfo* type = TypeInfo::Find(typeid(object));
    const FieldInfo* field = type ? type->FindField(name) : nullptr;
    if (!field || field->type->id != typeid(T))
        return nullptr;
    const T* found = nullptr;
    field->Inspect(dynamic_cast<const void*>(&object),
                   [&](const void* value) { found = static_cast<const T*>(value); });
    return found;
}

/// The longest that a lesson's step waits of itself, before it shows or between two steps: as long as a step that
/// waits for a tap stands untapped. A longer wait leaves a new player on the board with no word of what to do.
const float LongestLessonWait = Match3Engine::FUEWaitUntilClickCondition().time;

/// Checks one lesson as the game reads it, against the levels that it plays on. Each fault names the file and the
/// place within it.
class LessonReview {
public:
    LessonReview(AssetSource& source, std::string_view path, std::vector<std::string>& faults)
        : source(source), path(path), faults(faults)
    {
    }

    void Review(const Json& json)
    {
        ReviewStepData(json);
        const Asset<Match3Engine::FUEItem> lesson = source.Load<Match3Engine::FUEItem>(path);
        // The loader has reported a file that it could not read.
        if (!lesson)
            return;
        if (lesson->key.empty())
            Fault("key", "is {}; a lesson without a key never starts", json.Has("key") ? "empty" : "missing");
        if (lesson->steps.empty())
            Fault("steps", "is {}; the lesson would play on no level", json.Has("steps") ? "empty" : "missing");
        for (size_t step = 0; step < lesson->steps.size(); ++step)
            ReviewStep(*lesson, step);
    }

private:
    using Board = std::shared_ptr<Match3Engine::FieldData>;

    template <class... Args>
    void Fault(const std::string& place, fmt::format_string<Args...> problem, Args&&... args)
    {
        faults.push_back(
            fmt::format("{}.asset: {} {}", path, place, fmt::format(problem, std::forward<Args>(args)...)));
    }

    /// A step may give no words: it hides the text panel and shows the rest. But it must have a place for them.
    /// The file's own text: a point of the step data is written as its two numbers. The reader takes one number
    /// for both, and a shorter list for a point whose missing numbers are 0, such as a cell of the bottom row.
    void ReviewPoints(const Json& data, const std::string& place)
    {
        const auto review = [&](const Json& point, const std::string& where) {
            if (!point.IsArray() || point.Size() != 2 || !point[0].IsNumber() || !point[1].IsNumber())
                Fault(where, "is {}, not a point of two numbers [x, y]", Shown(point));
        };
        for (const char* key : {"centerSlot", "nearSlot", "slotPosition"})
            if (data.Has(key))
                review(data[key], fmt::format("{}.{}", place, key));
        for (const char* key : {"popupShownPositions", "availSlots"})
            for (size_t i = 0; i < data[key].Size(); ++i)
                review(data[key][i], fmt::format("{}.{}[{}]", place, key, i));
    }

    void ReviewStepData(const Json& json)
    {
        const Json& steps = json["steps"];
        for (size_t step = 0; step < steps.Size(); ++step) {
            const Json& actions = steps[step]["mechanic"]["actions"];
            for (size_t action = 0; action < actions.Size(); ++action) {
                // Left out, the booster would be the first of the panel, and the step would light another's button.
                if (const Json& each = actions[action];
                    each["type"].AsString() == "FUEBoosterPanelAction" && !each.Has("boosterType")) {
                    const std::string here = fmt::format("steps[{}].mechanic.actions[{}]", step, action);
                    Fault(here + ".boosterType", "is missing; the step would not know whose button to light");
                    boosterLeftOut.insert(here);
                }
                const Json& data = actions[action]["data"];
                if (!data.IsObject())
                    continue;
                const std::string place = fmt::format("steps[{}].mechanic.actions[{}].data", step, action);
                wordPlacesReviewed.insert(place);
                ReviewPoints(data, place);
                if (const Json& places = data["popupShownPositions"]; !places.IsArray() || places.Size() == 0)
                    Fault(place + ".popupShownPositions", "is {}; the lesson's words would have no place",
                          data.Has("popupShownPositions") ? Shown(places) : "missing");
            }
        }
    }

    /// The game plays the mechanic of a lesson's first step on a track on every level of that track that the lesson
    /// names: a later step of the same track only adds its level, and its own mechanic is never read.
    void ReviewStep(const Match3Engine::FUEItem& lesson, size_t index)
    {
        const Match3Engine::FUELevel& step = lesson.steps[index];
        const std::string place = fmt::format("steps[{}]", index);
        const Board board = ReviewLevel(step.condition, place);
        const auto played = std::ranges::find_if(lesson.steps, [&](const Match3Engine::FUELevel& each) {
            return each.condition.match3Type == step.condition.match3Type &&
                   each.condition.match3TypeKey == step.condition.match3TypeKey;
        });
        const auto first = static_cast<size_t>(played - lesson.steps.begin());
        level = LessonTrack{step.condition.match3Type, step.condition.match3TypeKey} == LessonTrack()
                    ? std::optional(step.condition.match3Level)
                    : std::nullopt;
        if (first == index) {
            boardName = "its level's board";
            ReviewActions(step, place, board);
            return;
        }
        // Its own faults are named with the step that holds it; only those of this step's board are new.
        if (!board)
            return;
        boardName = fmt::format("the board of level {}, where {} plays it too,", step.condition.match3Level, place);
        std::vector<std::string> own;
        std::swap(own, faults);
        ReviewActions(*played, fmt::format("steps[{}]", first), board);
        std::swap(own, faults);
        for (std::string& fault : own)
            if (std::ranges::find(faults, fault) == faults.end())
                faults.push_back(std::move(fault));
    }

    /// The board of the step's level, when it has one that the game holds itself.
    Board ReviewLevel(const LevelCondition& condition, const std::string& place)
    {
        // Without the main track the game settings' own check names the fault.
        if (!LastMainLevel(source))
            return nullptr;
        const LessonTrack track{condition.match3Type, condition.match3TypeKey};
        const std::optional<int> last = LastLevelOf(source, track);
        if (!last) {
            Fault(place + ".condition",
                  "names {}, which SettingsBundles/GameSettings.asset does not list; the step would play on no level",
                  TrackName(track));
            return nullptr;
        }
        if (condition.match3Level < 1 || condition.match3Level > *last) {
            Fault(place + ".condition.match3Level",
                  "is {}, not a level of {} from 1 to {}; the step would play on no level", condition.match3Level,
                  TrackName(track), *last);
            return nullptr;
        }
        ReviewFirstForItsLevel(track, condition.match3Level, place);
        return BoardOf(track, condition.match3Level);
    }

    void ReviewActions(const Match3Engine::FUELevel& step, const std::string& place, const Board& board)
    {
        if (!step.mechanic) {
            Fault(place + ".mechanic", "is missing; the step would teach nothing");
            return;
        }
        const std::string mechanic = place + ".mechanic.actions";
        if (step.mechanic->actions.empty())
            Fault(mechanic, "is empty; the step would teach nothing");
        // A pause shows nothing of itself.
        else if (std::ranges::all_of(step.mechanic->actions, [](const Asset<Match3Engine::FUEAction>& action) {
                     return dynamic_cast<const Match3Engine::FUELockAction*>(action.get());
                 }))
            Fault(mechanic, "holds only pauses; the step would show nothing");
        // Until the player moves, the board is the one that the level's file builds.
        bool asBuilt = true;
        // The booster whose button a step has lit, and where.
        std::optional<std::pair<BoosterType, std::string>> lit;
        for (size_t action = 0; action < step.mechanic->actions.size(); ++action) {
            const std::string here = fmt::format("{}[{}]", mechanic, action);
            if (const Asset<Match3Engine::FUEAction>& each = step.mechanic->actions[action]) {
                if (asBuilt)
                    ReviewTapOnTheBoardAsBuilt(*each, board, here);
                ReviewAction(*each, here, board);
                if (const auto* panel = dynamic_cast<const Match3Engine::FUEBoosterPanelAction*>(each.get()))
                    lit = std::pair(panel->boosterType, here);
                else if (const auto* armed = dynamic_cast<const Match3Engine::FUEArmedBoosterAction*>(each.get());
                         armed && lit && lit->first != armed->Booster() && !boosterLeftOut.contains(lit->second))
                    Fault(lit->second + ".boosterType",
                          "is {}, and {} arms the {}; the player would be given one booster and taught another",
                          EnumName(lit->first), here, EnumName(armed->Booster()));
                asBuilt = asBuilt && !LetsThePlayerMove(*each);
            } else {
                Fault(here, "is missing; the lesson would stop before it");
            }
        }
    }

    /// Whether the board may have changed once the step is over: the player has moved, or has played on freely.
    static bool LetsThePlayerMove(Match3Engine::FUEAction& action)
    {
        using namespace Match3Engine;
        const FUECondition& condition = action.GetActionFinishCondition();
        const auto* move = dynamic_cast<const FUEWaitUntilMoveCondition*>(&condition);
        const int* freeMoves = StoredField<int>(action, "waitMovesBeforeShowFUE");
        return (move && move->movesCount > 0) || (freeMoves && *freeMoves > 0) ||
               dynamic_cast<const FUEWaitUntilBoosterWasteStepData*>(&condition) ||
               dynamic_cast<const FUELockExitAction*>(&action) || dynamic_cast<const FUERefillMovesAction*>(&action);
    }

    /// A step for a tap shows only when its cell holds a bomb or a rainbow. Before the player has moved, that must be
    /// one that the board's build makes from the level's file: a step that should have made it is missing.
    void ReviewTapOnTheBoardAsBuilt(Match3Engine::FUEAction& action, const Board& board, const std::string& place)
    {
        using namespace Match3Engine;
        const auto* tap = dynamic_cast<FUETapBombAction*>(&action);
        if (!tap || !board)
            return;
        const Vec2 point = tap->data.centerSlot;
        if (!IsCellOf(*board, point))
            return;
        const Chip::PowerupType special = StartingSpecial(*board, static_cast<int>(point.x), static_cast<int>(point.y));
        if (special != Chip::PowerupType::Bomb && special != Chip::PowerupType::Rainbow)
            Fault(place + ".data.centerSlot",
                  "is [{}, {}], which holds no bomb or rainbow on its level's board, and no step before it lets the "
                  "player make one; the step would not show",
                  point.x, point.y);
    }

    /// The game plays the first lesson listed for a level: a later one for the same level is never seen.
    void ReviewFirstForItsLevel(const LessonTrack& track, int level, const std::string& place)
    {
        for (const std::string& other : ListedSettings(source, "FUESettings", "settings")) {
            if (EqualsIgnoreCase(other, path))
                return;
            const Asset<Match3Engine::FUEItem> earlier = source.Load<Match3Engine::FUEItem>(other);
            if (earlier && std::ranges::any_of(earlier->steps, [&](const Match3Engine::FUELevel& each) {
                    return each.condition.IsEqual(track.type, track.key, level);
                })) {
                Fault(place + ".condition",
                      "names level {} of {}, whose lesson is {}, listed before it in FUESettings.asset; the step would "
                      "never play",
                      level, TrackName(track), other);
                return;
            }
        }
    }

    /// The level's board as the game builds it from its built-in file; none for a level that only a bundle holds, or
    /// whose file the level check refuses.
    Board BoardOf(const LessonTrack& track, int level)
    {
        if (track != LessonTrack())
            return nullptr;
        const std::string file =
            fmt::format("leveldesign/MainLevels/{}.xml", Match3Engine::LevelPlace::LevelName(level));
        const std::vector<std::string> files = source.FileNames();
        if (std::ranges::none_of(files, [&](const std::string& each) { return EqualsIgnoreCase(each, file); }))
            return nullptr;
        const Asset<TextAsset> text = source.Load<TextAsset>(file);
        return text ? Match3Engine::LevelLoaderXML::TryParseLevel(text->text, file) : nullptr;
    }

    static bool IsCellOf(const Match3Engine::FieldData& board, Vec2 point)
    {
        const int x = static_cast<int>(point.x), y = static_cast<int>(point.y);
        if (static_cast<float>(x) != point.x || static_cast<float>(y) != point.y || x < 0 || y < 0 ||
            x >= board.width() || y >= board.height())
            return false;
        // The cells that the board builder makes.
        const Match3Engine::CellData& cell = board.BoardCell(x, y);
        return cell.exists || cell.isWater || cell.isPassable;
    }

    void ReviewCell(const Board& board, Vec2 point, const std::string& place)
    {
        if (board && !IsCellOf(*board, point))
            Fault(place, "is [{}, {}], not a cell of {} of {} columns and {} rows; the step would not show", point.x,
                  point.y, boardName, board->width(), board->height());
    }

    /// A step for a tap or a booster lights one cell: only a swap has a partner for it.
    void ReviewCells(const Match3Engine::FUESlotStepData& data, bool swap, const Board& board, const std::string& place)
    {
        ReviewCell(board, data.centerSlot, place + ".centerSlot");
        if (swap)
            ReviewCell(board, data.nearSlot, place + ".nearSlot");
        if (data.availSlots.empty()) {
            Fault(place + ".availSlots", "is empty; the player could touch nothing the step asks for");
            return;
        }
        for (size_t cell = 0; cell < data.availSlots.size(); ++cell)
            ReviewCell(board, data.availSlots[cell], fmt::format("{}.availSlots[{}]", place, cell));
        // The step shows only when the player may touch both of the cells that it teaches.
        for (const auto& [name, point] : {std::pair("centerSlot", data.centerSlot), {"nearSlot", data.nearSlot}})
            if ((swap || std::string_view(name) == "centerSlot") &&
                std::ranges::find(data.availSlots, point) == data.availSlots.end())
                Fault(place + ".availSlots", "lacks the {} [{}, {}]; the step would not show", name, point.x, point.y);
    }

    void ReviewWait(float seconds, float least, const std::string& place)
    {
        if (seconds < least || seconds > LongestLessonWait)
            Fault(place, "is {}, not a number of seconds from {} to {}", seconds, least, LongestLessonWait);
    }

    void ReviewAction(Match3Engine::FUEAction& action, const std::string& place, const Board& board)
    {
        using namespace Match3Engine;
        const FUEBaseStepData* data = nullptr;
        try {
            data = &action.GetActionData();
        } catch (const std::exception&) {
            // Some steps have nothing to show.
        }
        if (const auto* cells = dynamic_cast<const FUESlotStepData*>(data)) {
            const auto* slots = dynamic_cast<const FUEBaseSlotAction*>(&action);
            ReviewCells(*cells, !slots || slots->SwapsWithNearCell(), board, place + ".data");
        }
        if (const auto* cell = dynamic_cast<const FUESearchSlotItemStepData*>(data);
            cell &&
            (dynamic_cast<FUEShowItemAtPositionAction*>(&action) || dynamic_cast<FUEColorBottleAction*>(&action)))
            ReviewCell(board, cell->slotPosition, place + ".data.slotPosition");
        if (const auto* search = dynamic_cast<const FUESearchStepData*>(data);
            search && board && !search->additionalItems.empty())
            if (const char* sought = SoughtAndAbsent(*search, *board))
                Fault(place,
                      "points at each of the {} of its level's board, which holds none; the step would show its "
                      "words with no pointer",
                      sought);
        // These choose the place of their words by where their target lies: the rainbow's step takes the third
        // place only for the two middle rows of a board of an odd number of rows.
        const bool middleRows = !board || board->height() % 2 == 1;
        const size_t places = dynamic_cast<FUEUseEnergyAction*>(&action)  ? (middleRows ? 3 : 2)
                              : dynamic_cast<FUEFindBombAction*>(&action) ? 2
                                                                          : 1;
        if (data) {
            ReviewWordPlaces(*data, places, place + ".data");
            ReviewMask(data->maskProperties, place + ".data.maskProperties");
        }
        // A tap's pointers stand on its cell, whatever their offsets.
        if (const auto* items = dynamic_cast<const FUEWithAdditionalItemsStepData*>(data);
            items && !dynamic_cast<FUETapBombAction*>(&action))
            ReviewItemOffsets(*items, place + ".data.additionalItemsOffset");
        if (const float* delay = StoredField<float>(action, "delayBeforeBlackMask"))
            ReviewWait(*delay, 0, place + ".delayBeforeBlackMask");
        if (const int* moves = StoredField<int>(action, "waitMovesBeforeShowFUE"))
            ReviewFreeMoves(*moves, board, place + ".waitMovesBeforeShowFUE");
        if (const auto* panel = dynamic_cast<FUEBoosterPanelAction*>(&action);
            panel && (panel->boosterType < BoosterType::WoodenSpoon || panel->boosterType > BoosterType::CakeSpade))
            Fault(place + ".boosterType",
                  "is {}, not a booster of the level's panel: WoodenSpoon, OvenMitten, PastryBag or CakeSpade",
                  EnumName(panel->boosterType));
        else if (panel && !boosterLeftOut.contains(place))
            ReviewBoosterOpen(panel->boosterType, place + ".boosterType");
        if (const auto* armed = dynamic_cast<FUEArmedBoosterAction*>(&action))
            ReviewBoosterOpen(armed->Booster(), place + ".type");
        ReviewCondition(action, place + ".condition");
    }

    /// What a step that points at every item of a kind looks for, when the level's file gives its board none: from
    /// the file alone, any cell that could hold one counts.
    static const char* SoughtAndAbsent(const Match3Engine::FUESearchStepData& search,
                                       const Match3Engine::FieldData& board)
    {
        using namespace Match3Engine;
        const auto any = [&](const auto& holds) {
            for (const LineData& line : board.lines)
                for (const CellData& cell : std::span(line.cells).first(board.width()))
                    if ((cell.exists || cell.isWater || cell.isPassable) && holds(cell))
                        return true;
            return false;
        };
        if (dynamic_cast<const FUESearchStonesStepData*>(&search))
            return any([](const CellData& cell) { return !cell.stone.empty() && cell.box.empty(); }) ? nullptr
                                                                                                     : "stones";
        if (dynamic_cast<const FUESearchBushesStepData*>(&search))
            return any([](const CellData& cell) { return cell.nugget > 0; }) ? nullptr : "nuggets";
        if (dynamic_cast<const FUESearchLawnmoverStepData*>(&search))
            return board.lawnMowers.empty() ? "lawnmowers" : nullptr;
        if (const auto* portals = dynamic_cast<const FUESearchPortalsStepData*>(&search))
            return any([&](const CellData& cell) { return cell.portal != 0 && (cell.portal < 0) == portals->isInput; })
                       ? nullptr
                   : portals->isInput ? "portals' entries"
                                      : "portals' exits";
        if (dynamic_cast<const FUESearchShellStepData*>(&search))
            return any([](const CellData& cell) { return cell.ice > 0; }) ? nullptr : "shells";
        if (const auto* walls = dynamic_cast<const FUESearchWallsStepData*>(&search);
            walls && (walls->leftWall || walls->rightWall || walls->topWall || walls->bottomWall))
            return any([](const CellData& cell) {
                return cell.wallLeft || cell.wallRight || cell.wallUpper || cell.wallDown;
            })
                       ? nullptr
                       : "walls";
        if (const auto* chips = dynamic_cast<const FUESearchByChipStepData*>(&search)) {
            const int id = chips->idChip;
            const bool falls = (board.carryChips && board.carryChips->tile == id) ||
                               (board.tRatio && std::ranges::any_of(*board.tRatio, [&](const auto& ratio) {
                                    return ratio.number == id && ratio.probability > 0;
                                }));
            return falls ||
                           any([&](const CellData& cell) { return cell.tile == id || cell.id == id || cell.gID == id; })
                       ? nullptr
                       : "chips of its kind";
        }
        return nullptr;
    }

    /// A booster's button stays locked below the level on which the booster opens; on a main level before it, the
    /// step would light a lock, and hand out a booster that the player cannot use yet.
    void ReviewBoosterOpen(BoosterType booster, const std::string& place)
    {
        const Asset<BoostersSettings> boosters = source.Load<BoostersSettings>("SettingsBundles/BoosterSettings");
        if (!level || !boosters)
            return;
        if (const int opens = boosters->GetBoosterMinMatch3Level(booster); *level < opens)
            Fault(place,
                  "names the {}, which opens on level {} in SettingsBundles/BoosterSettings.asset; on level {} "
                  "its button is locked",
                  EnumName(booster), opens, *level);
    }

    void ReviewWordPlaces(const Match3Engine::FUEBaseStepData& data, size_t needed, const std::string& place)
    {
        const std::vector<Vec2>& points = data.popupShownPositions;
        // Given as a record without its list, it would have none.
        if (points.empty() && !wordPlacesReviewed.contains(place))
            Fault(place + ".popupShownPositions", "is missing; the lesson's words would have no place");
        else if (!points.empty() && points.size() < needed)
            Fault(place + ".popupShownPositions", "has {} place, and this step needs {}", points.size(), needed);
        // The words stand there, around the middle of the screen, and must be on it for their button to be tapped.
        for (size_t i = 0; i < points.size(); ++i)
            if (std::abs(points[i].x) > UIConstants::DesignWidth / 2 ||
                std::abs(points[i].y) > UIConstants::DesignHeight / 2)
                Fault(fmt::format("{}.popupShownPositions[{}]", place, i),
                      "is [{}, {}], not a place on the screen of {} by {} around its middle", points[i].x, points[i].y,
                      UIConstants::DesignWidth, UIConstants::DesignHeight);
    }

    /// The hole lights what the step teaches: its frame's sprite is drawn around it, sliced by its border when that is
    /// given, and it stands on its target by its pivot. A hole of no size, a pivot beyond its edges, or a border wider
    /// than the hole would leave the target dark or covered while the pointer shows where it is.
    void ReviewMask(const Match3Engine::FUEMaskProperties& mask, const std::string& place)
    {
        if (!mask.isOn)
            return;
        const auto finite = [](auto... numbers) { return (std::isfinite(numbers) && ...); };
        if (!mask.sprite)
            Fault(place + ".sprite", "is missing; the hole would be covered by a plain frame");
        if (!finite(mask.size.x, mask.size.y) || mask.size.x <= 0 || mask.size.y <= 0 ||
            mask.size.x > UIConstants::DesignHeight || mask.size.y > UIConstants::DesignHeight)
            Fault(place + ".size",
                  "is [{}, {}], not a width and height above 0 and within {}; the hole would light "
                  "nothing",
                  mask.size.x, mask.size.y, UIConstants::DesignHeight);
        else if (const Vec4 slice = mask.slice; !finite(slice.x, slice.y, slice.z, slice.w) || slice.x < 0 ||
                                                slice.y < 0 || slice.z < 0 || slice.w < 0 ||
                                                slice.x + slice.z > mask.size.x || slice.y + slice.w > mask.size.y)
            Fault(place + ".slice",
                  "is [{}, {}, {}, {}], not borders from 0 on that fit the hole of {} by {}; its "
                  "frame would cover it",
                  slice.x, slice.y, slice.z, slice.w, mask.size.x, mask.size.y);
        if (!finite(mask.pivot.x, mask.pivot.y) || mask.pivot.x < 0 || mask.pivot.x > 1 || mask.pivot.y < 0 ||
            mask.pivot.y > 1)
            Fault(place + ".pivot",
                  "is [{}, {}], not a point of the hole from [0, 0] to [1, 1]; the hole would stand "
                  "beside its target",
                  mask.pivot.x, mask.pivot.y);
        if (!finite(mask.scale.x, mask.scale.y) || mask.scale.x == 0 || mask.scale.y == 0)
            Fault(place + ".scale", "is [{}, {}]; the hole would light nothing", mask.scale.x, mask.scale.y);
    }

    /// Each pointer stands on what the step lights, moved by its offset: one further than half the screen would show
    /// it off the screen, wherever that lies.
    void ReviewItemOffsets(const Match3Engine::FUEWithAdditionalItemsStepData& data, const std::string& place)
    {
        for (size_t i = 0; i < data.additionalItemsOffset.size(); ++i)
            if (const Vec2 offset = data.additionalItemsOffset[i];
                std::abs(offset.x) > UIConstants::DesignWidth / 2 || std::abs(offset.y) > UIConstants::DesignHeight / 2)
                Fault(fmt::format("{}[{}]", place, i),
                      "is [{}, {}], further than half the screen of {} by {}; its pointer would show off the screen",
                      offset.x, offset.y, UIConstants::DesignWidth, UIConstants::DesignHeight);
    }

    void ReviewFreeMoves(int moves, const Board& board, const std::string& place)
    {
        const std::optional<int> limit = board && board->levelBalance ? board->levelBalance->moves : std::nullopt;
        if (moves < 0 || (board && moves > 0 && !limit) || (limit && moves >= *limit))
            Fault(place, "is {}, and its level gives {}; the step would never show", moves,
                  limit ? fmt::format("{} moves", *limit) : std::string("no moves to count"));
    }

    void ReviewCondition(Match3Engine::FUEAction& action, const std::string& place)
    {
        using namespace Match3Engine;
        const FUECondition& condition = action.GetActionFinishCondition();
        if (const auto* seconds = dynamic_cast<const FUEWaitForSecondsCondition*>(&condition))
            ReviewWait(seconds->time, 0, place + ".time");
        // The words stand until they are tapped, or this long.
        if (const auto* click = dynamic_cast<const FUEWaitUntilClickCondition*>(&condition); click && click->time <= 0)
            Fault(place + ".time", "is {}; the step's words would close before they could be read", click->time);
        // The step leaves the player only its own cells, and those for its one move.
        if (const auto* move = dynamic_cast<const FUEWaitUntilMoveCondition*>(&condition);
            move && (move->movesCount < 0 || move->movesCount > 1))
            Fault(place + ".movesCount", "is {}, not 0 or 1; the step leaves the player its own cells for one move",
                  move->movesCount);
    }

    AssetSource& source;
    const std::string path;
    std::vector<std::string>& faults;
    /// How the faults of cells name the board of the step under review.
    std::string boardName;
    /// The main level of the step under review; none for another track.
    std::optional<int> level;
    /// The step data whose places of words the file's own text has shown already.
    std::set<std::string> wordPlacesReviewed;
    /// The booster steps that the file's own text gives no booster, which are named for that alone.
    std::set<std::string> boosterLeftOut;
};

} // namespace

std::vector<std::string> LessonFaults(AssetSource& source, std::string_view path)
{
    std::vector<std::string> faults;
    if (const std::optional<Json> json = TextOf(source, path))
        LessonReview(source, path, faults).Review(*json);
    return faults;
}

std::vector<std::string> LessonWordFaults(AssetSource& source, std::string_view path)
{
    std::vector<std::string> faults;
    // Only the texts that come with the game answer for its lessons: a language of a bundle of its own may lack some.
    const Asset<Match3Engine::FUEItem> lesson =
        TextOf(source, path) ? source.Load<Match3Engine::FUEItem>(path) : nullptr;
    if (!lesson || Language::BundleOf(Language::CurrentLanguage()) != Language::BuiltInBundle)
        return faults;
    for (size_t step = 0; step < lesson->steps.size(); ++step) {
        const Asset<Match3Engine::FUEMechanic>& mechanic = lesson->steps[step].mechanic;
        for (size_t action = 0; mechanic && action < mechanic->actions.size(); ++action) {
            const Asset<Match3Engine::FUEAction>& each = mechanic->actions[action];
            const Match3Engine::FUEBaseStepData* data = nullptr;
            try {
                data = each ? &each->GetActionData() : nullptr;
            } catch (const std::exception&) {
                // Some steps have nothing to show.
            }
            const auto review = [&](const std::string& key, std::string_view field) {
                // Before the texts are read there is nothing to look the key up in.
                if (!key.empty() && !Language::Has(key, "FUE") && !Language::Get(key, "FUE").empty())
                    faults.push_back(
                        fmt::format("{}.asset: steps[{}].mechanic.actions[{}].{} is \"{}\", which names no "
                                    "text; the step would show the key for its words",
                                    path, step, action, field, key));
            };
            if (data)
                review(data->popupTextKey, "data.popupTextKey");
            // The booster's step says this instead to a player who holds the booster already.
            if (const auto* panel = dynamic_cast<const Match3Engine::FUEBoosterPanelAction*>(each.get()))
                review(panel->heldPopupTextKey, "heldPopupTextKey");
        }
    }
    return faults;
}

std::vector<std::string> UnlistedLessons(AssetSource& source)
{
    std::vector<std::string> faults;
    const std::vector<std::string> listed = ListedSettings(source, "FUESettings", "settings");
    std::set<std::string> folders, lessons;
    for (const std::string& lesson : listed) {
        lessons.insert(ToLower(lesson));
        folders.insert(ToLower(lesson.substr(0, lesson.rfind('/') + 1)));
    }
    for (const std::string& file : source.FileNames()) {
        const std::string name = ToLower(file);
        const std::string folder = name.substr(0, name.rfind('/') + 1);
        if (!name.ends_with(".asset") || !folders.contains(folder) || lessons.contains(name.substr(0, name.size() - 6)))
            continue;
        if (const std::optional<Json> json = TextOf(source, file.substr(0, file.size() - 6));
            json && (*json)["type"].AsString() == "FUESettingsItem")
            faults.push_back(fmt::format("FUESettings.asset: settings lacks {}, a lesson beside those that it lists; "
                                         "it would never play",
                                         file.substr(0, file.size() - 6)));
    }
    return faults;
}
