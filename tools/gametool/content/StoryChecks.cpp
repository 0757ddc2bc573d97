#include <algorithm>
#include <ranges>
#include <set>

#include "content/localization/Language.h"
#include "cutscenes/ActionIdleNode.h"
#include "cutscenes/ActionStageNode.h"
#include "cutscenes/IdleObject.h"
#include "cutscenes/QuestObject.h"
#include "cutscenes/actions/ActionPause.h"
#include "cutscenes/actions/BuildingActions.h"
#include "cutscenes/actions/DialogueActions.h"
#include "cutscenes/actions/MovementActions.h"
#include "engine/assets/Assets.h"
#include "engine/data/Format.h"
#include "gametool/content/ContentCheck.h"
#include "match3/level/records/FieldData.h"
#include "match3/level/records/LevelLoaderXML.h"
#include "player/SoftCurrencyType.h"
#include "quests/Quest.h"
#include "quests/QuestPack.h"
#include "quests/QuestSystem.h"

namespace gametool {
namespace {

using namespace engine;

/// Where the quests' cutscenes lie.
constexpr char QuestCutscenes[] = "SettingsBundles/ActionsScriptableObjects/";
/// A player who wins level after level must reach the next quest's price within this many levels.
constexpr int LevelsToTheNextQuest = 3;

// Cutscenes

/// What would freeze the town: the dialogue window left open hides the town's controls for good, a tap is only
/// heard while the window is open, and a walk without speed never arrives.
void CheckStage(const ContentPlace& place, const std::vector<Asset<ActionNode>>& actions)
{
    bool dialogueOpen = false;
    for (const Asset<ActionNode>& node : actions) {
        if (!node)
            continue;
        const ContentPlace here = place.Within(node->Type());
        if (dynamic_cast<const ShowCutSceneNode*>(node.get()) || dynamic_cast<const ShowTextNode*>(node.get()))
            dialogueOpen = true;
        else if (dynamic_cast<const HideCutSceneNode*>(node.get()))
            dialogueOpen = false;
        else if (const auto* pause = dynamic_cast<const PauseNode*>(node.get()); pause && pause->WaitForAnyKey) {
            if (!dialogueOpen)
                here.Report("waits for a tap while the dialogue is closed, where no tap reaches it");
        } else if (const auto* walk = dynamic_cast<const WalkNode*>(node.get()); walk && walk->Speed <= 0) {
            here.Report("walks at no speed, so the walk never arrives and its stage never ends");
        }
    }
    if (dialogueOpen)
        place.Report("leaves the dialogue open, with the town's controls hidden: end it with a HideCutSceneNode");
}

/// Cutscenes, and the idle stages of the town's characters.
void CheckCutscene(const ContentPlace& place, Resource& asset)
{
    if (const auto* cutscene = dynamic_cast<const QuestObject*>(&asset))
        for (const Asset<ActionStageNode>& stage : cutscene->stage)
            if (stage)
                CheckStage(place.Within(stage->stageName), stage->action);
    if (const auto* idle = dynamic_cast<const IdleObject*>(&asset))
        for (const Asset<ActionIdleNode>& stage : idle->stage)
            if (stage)
                CheckStage(place.Within(stage->stageName), stage->action);
}

// Quests

Asset<QuestObject> CutsceneOf(const std::string& name)
{
    return name.empty() ? nullptr : Assets::Load<QuestObject>(QuestCutscenes + name);
}

bool Holds(const Asset<QuestObject>& cutscene, auto isWanted)
{
    return cutscene && std::ranges::any_of(cutscene->stage, [&](const Asset<ActionStageNode>& stage) {
               return stage && std::ranges::any_of(stage->action, [&](const Asset<ActionNode>& node) {
                          return node && isWanted(*node);
                      });
           });
}

/// A quest's cutscenes are queued as its moments come, and a start or a completion first empties the queue. So a
/// quest that completes as it starts loses its start scene, one that starts by itself as another completes takes the
/// place of that one's scene, and a building's timer only runs if the start scene starts it.
void CheckQuestCutscenes(const ContentPlace& place, const QuestSystem& story)
{
    std::set<std::string> followers;
    for (const auto& [id, quest] : story.AllQuests)
        followers.insert(quest->QuestsOnFinish.begin(), quest->QuestsOnFinish.end());
    for (const auto& [id, quest] : story.AllQuests) {
        const ContentPlace here = place.Within(id);
        for (const std::string* name : {&quest->ActionsOnAvailable, &quest->ActionsOnStart, &quest->ActionsOnFinish})
            if (!name->empty() && !CutsceneOf(*name))
                here.Report(fmt::format("names the cutscene \"{}\", which is not in {}", *name, QuestCutscenes));
        const bool starts = !quest->ActionsOnStart.empty(), finishes = !quest->ActionsOnFinish.empty();
        if (quest->Autostart && followers.contains(id) && (starts || finishes))
            here.Report("starts by itself as another quest completes, and would drop that quest's cutscene: give it "
                        "only an onavailable scene");
        else if (quest->Duration == 0 && starts && finishes)
            here.Report("completes as it starts, so its onfinish scene drops its onstart scene: keep one of them");
        const bool startsTimer = Holds(CutsceneOf(quest->ActionsOnStart), [](const ActionNode& node) {
            return dynamic_cast<const BuildingBuildNode*>(&node) || dynamic_cast<const BuildingCustomizeNode*>(&node);
        });
        if (quest->Duration > 0 && !startsTimer)
            here.Report("takes a building time, but no onstart scene starts the building's timer");
    }
}

/// The stars of the campaign's levels in order: a won level with a balance brings one, as the level's rules pay.
std::vector<int> CampaignStars()
{
    std::vector<int> stars;
    for (int level = 1;; ++level) {
        const std::string name = fmt::format("leveldesign/MainLevels/st{:03}", level);
        const Asset<TextAsset> file = Assets::Load<TextAsset>(name);
        if (!file)
            return stars;
        const auto data = Match3Engine::LevelLoaderXML::TryParseLevel(file->text, name);
        stars.push_back(data && data->levelBalance ? 1 : 0);
    }
}

int StarPrice(const Quest& quest)
{
    return quest.PriceCurrency.Get(static_cast<int>(SoftCurrencyType::Stars));
}

/// The quests that the journal offers now: today's, started or not.
std::vector<std::shared_ptr<Quest>> Offered(const QuestSystem& story)
{
    const std::shared_ptr<Chapter> chapter = story.GetCurrentChapter();
    const std::shared_ptr<Day> day = chapter ? chapter->GetCurrentDay() : nullptr;
    return day ? day->GetAvailableQuests() : std::vector<std::shared_ptr<Quest>>{};
}

/// Buys what today offers, cheapest first, while the stars last; a timer is taken as waited out or bought off.
void SpendStars(QuestSystem& story, int& stars)
{
    for (bool bought = true; bought;) {
        bought = false;
        std::vector<std::shared_ptr<Quest>> offered = Offered(story);
        std::ranges::stable_sort(offered, {}, [](const auto& quest) { return StarPrice(*quest); });
        for (const std::shared_ptr<Quest>& quest : offered) {
            if (quest->Status == Quest::State::Building) {
                quest->Complete();
                bought = true;
                break;
            }
            if (StarPrice(*quest) <= stars) {
                stars -= StarPrice(*quest);
                quest->Start();
                bought = true;
                break;
            }
        }
    }
}

bool StoryIsOver(const QuestSystem& story)
{
    return std::ranges::all_of(story.AllQuests, [](const auto& entry) {
        return entry.second->QuestLine != "Main" || entry.second->Status == Quest::State::Complete;
    });
}

/// The journal and the town name each quest by its title, and each day of the story by its number, whose texts the
/// quests' ids name: without one the player would read its key.
void CheckQuestTexts(const ContentPlace& place, const QuestSystem& story)
{
    const auto lacks = [](const std::string& key) { return !Language::Has(key) && !Language::Get(key).empty(); };
    for (const auto& [id, quest] : story.AllQuests)
        if (const std::string key = id + ".Title"; lacks(key))
            place.Within(id).Report(fmt::format("there is no English text for \"{}\", the quest's title", key));
    for (const auto& [chapter, holder] : story.Chapters)
        for (const auto& [number, day] : holder->Days)
            if (const std::string key = fmt::format("Day.{}", day->GetTextId()); lacks(key))
                place.Within(chapter).Report(fmt::format("there is no English text for \"{}\", the day's name", key));
}

/// A player who wins every level of the campaign in turn, and spends the stars on the story as soon as they can: the
/// next price must never lie more than a few levels ahead, and the last quest must be paid by the last level.
void CheckEconomy(const ContentPlace& place)
{
    const std::vector<int> stars = CampaignStars();
    const Ref<QuestSystem> story = QuestSystem::CreateInstance(false);
    story->Initialize();
    int owned = 0;
    size_t level = 0;
    for (; level < stars.size() && !StoryIsOver(*story); ++level) {
        owned += stars[level];
        SpendStars(*story, owned);
        const std::vector<std::shared_ptr<Quest>> offered = Offered(*story);
        if (StoryIsOver(*story))
            continue;
        if (offered.empty()) {
            place.Report(fmt::format("after level {}, today offers no quest and the story stands still", level + 1));
            break;
        }
        const int price =
            std::ranges::min(offered | std::views::transform([](const auto& quest) { return StarPrice(*quest); }));
        int levels = 0;
        for (int saved = owned; saved < price && level + levels + 1 < stars.size(); ++levels)
            saved += stars[level + levels + 1];
        if (levels > LevelsToTheNextQuest)
            place.Report(fmt::format("after level {}, with {} stars, the next quest costs {}: {} levels away",
                                     level + 1, owned, price, levels));
    }
    if (!StoryIsOver(*story))
        place.Report(fmt::format("the {} levels do not pay for the whole story: it stops in chapter \"{}\"",
                                 stars.size(), story->CurrentChaperId));
    else if (const size_t idle = stars.size() - level; idle > LevelsToTheNextQuest)
        place.Report(fmt::format("the story is over {} levels before the campaign's end: write more of it", idle));
    CheckQuestCutscenes(place, *story);
    CheckQuestTexts(place, *story);
    DestroyImmediately(story->Owner());
}

const Registered<ContentCheck> checks{
    {.name = "story cutscenes", .asset = CheckCutscene},
    {.name = "story economy", .finish = CheckEconomy},
};

} // namespace
} // namespace gametool
