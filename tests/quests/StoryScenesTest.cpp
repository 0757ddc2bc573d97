#include "cutscenes/ActionManager.h"
#include "cutscenes/UICharacterDialogueWindow.h"
#include "engine/reflect/Codec.h"
#include "player/StorageController.h"
#include "player/save/LocalStorage.h"
#include "player/save/SaveUserData.h"
#include "player/save/sections/BuildingData.h"
#include "player/save/sections/CharacterData.h"
#include "quests/Quest.h"
#include "quests/QuestPack.h"
#include "quests/QuestSystem.h"
#include "support/TownTest.h"
#include "town/buildings/Building.h"
#include "town/buildings/LocationController.h"
#include "town/buildings/UICustomizeBuildingWindow.h"
#include "town/characters/BaseCharacter.h"

#include <algorithm>
#include <map>

using namespace engine;

namespace {

/// One moment of a story quest that plays a scene.
struct Moment {
    std::shared_ptr<Quest> quest;
    std::string scene;
    enum Kind { Available, Start, Finish } kind;
};

/// How the story's world stands after a scene: what the save on disk holds of the story, the town and the wallet,
/// what the scene paid, and which windows it opened how often.
struct Outcome {
    std::string saved;
    std::map<std::string, int> paid;
    std::map<std::string, int> opened;
    /// How long it played; no part of the outcome.
    int frames = 0;

    bool operator==(const Outcome& other) const
    {
        return saved == other.saved && paid == other.paid && opened == other.opened;
    }
};

void PrintTo(const Outcome& outcome, std::ostream* out)
{
    *out << outcome.saved << "\npaid:";
    for (const auto& [what, count] : outcome.paid)
        *out << " " << what << "=" << count;
    *out << "\nopened:";
    for (const auto& [window, count] : outcome.opened)
        *out << " " << window << "=" << count;
}

/// The windows that the story's scenes open and wait for, and how a player answers each.
const std::vector<std::string> Answered = {UIConstants::WINDOW_CUSTOMIZE_BUILDING, UIConstants::POPUP_SPEED_UP,
                                           UIConstants::POPUP_DAY_COMPLETE, UIConstants::POPUP_CHAPTER_COMPLETE,
                                           UIConstants::POPUP_AREA_REWARD};
/// How often the player taps the dialogue on: a tap shows a line whole, the next goes on.
constexpr int FramesBetweenTaps = 40;
/// Skips are tried this many frames apart, so that they fall on every kind of action.
constexpr int SkipStep = 23;
/// The longest scene of the story takes well under this.
constexpr int MaxFrames = 60 * 90;

/// Every scene of the story, played through as a player taps it on, and skipped at frames from 20 on: each skip
/// must leave the town, the wallet and the save as the played scene does, and open each window as often.
class StoryScenesTest : public TownTest, public testing::WithParamInterface<int> {
protected:
    /// The scenes of each day of the story, in the order of its chapters and days.
    static std::vector<std::vector<Moment>> MomentsByDay()
    {
        std::vector<std::vector<Moment>> days;
        for (const auto& [chapterId, chapter] : QuestSystem::Instance()->Chapters)
            for (const auto& [dayId, day] : chapter->Days) {
                std::vector<Moment>& moments = days.emplace_back();
                for (const auto& [id, quest] : day->Quests) {
                    if (!quest->ActionsOnAvailable.empty())
                        moments.push_back({quest, quest->ActionsOnAvailable, Moment::Available});
                    if (!quest->ActionsOnStart.empty())
                        moments.push_back({quest, quest->ActionsOnStart, Moment::Start});
                    if (!quest->ActionsOnFinish.empty())
                        moments.push_back({quest, quest->ActionsOnFinish, Moment::Finish});
                }
            }
        return days;
    }

    /// Queues the scene as its quest's moment does, with the stage that follows a start or a completion.
    static void Begin(const Moment& moment)
    {
        ASSERT_TRUE(
            ActionManager::ReadFromScriptableObject(moment.scene, moment.quest, moment.kind != Moment::Available))
            << moment.scene;
        if (moment.kind == Moment::Start)
            ActionManager::AddQuestStartFinalActions(moment.quest);
        if (moment.kind == Moment::Finish)
            ActionManager::AddQuestFinishFinalActions(moment.quest);
        ASSERT_TRUE(ActionManager::Start());
    }

    /// Answers an open window as a player would: takes the offered look, declines the speed-up, claims the reward.
    static void Answer(const std::string& nameId)
    {
        if (nameId == UIConstants::WINDOW_CUSTOMIZE_BUILDING)
            UIMainController::Instance()->GetWindow<UICustomizeBuildingWindow>(nameId)->OnAcceptButtonClick();
        else
            UIMainController::Instance()->GetWindow<UIBaseWindow>(nameId)->TryCloseWindowByEscapeButton();
    }

    /// What a scene changes in the town: the buildings and the save's records of the characters.
    struct Town {
        BuildingData buildings;
        CharacterData characters;
    };

    static Town TakeTown()
    {
        Town town{.buildings = {}, .characters = StorageController::Instance()->Data().characterData};
        town.buildings.Update();
        return town;
    }

    /// Puts the town back as it was, so that each play of a scene starts from the same town.
    void RestoreTown(const Town& town) const
    {
        for (const BuildingData::SBuilding& record : town.buildings.buildings) {
            const std::shared_ptr<Building> building = game->Locations()->GetBuildingByName(record.Name);
            building->SetInitialSkin(record.CurrentSkin);
            building->SetInitialState(record.State);
            for (auto& [name, option] : building->SkinOptions)
                option.Purchased = std::ranges::find(record.Skins, name) != record.Skins.end();
            building->ForceUpdateGameObjectCurrentSkin(BuildingTransitionType::None);
        }
        StorageController::Instance()->Data().characterData = town.characters;
        for (const CharacterData::SCharacter& record : town.characters.characters)
            if (const Ref<BaseCharacter> character = game->GetCharacterByName(record.CharacterName)) {
                character->SetPosition(Vec3(record.Position.x, record.Position.y, record.Position.z));
                character->SetSkin(record.skin);
            }
    }

    std::map<std::string, int> Wallet() const
    {
        std::map<std::string, int> wallet{{"Coins", game->GetCurrency(SoftCurrencyType::Coins)},
                                          {"Stars", game->GetCurrency(SoftCurrencyType::Stars)}};
        for (const auto& [type, count] : game->GetBoosters())
            wallet[EnumName(type)] = count;
        return wallet;
    }

    /// Plays the scene to its end, pressing the skip button at the first frame from `skipAt` on that shows it.
    Outcome Play(const Moment& moment, int skipAt)
    {
        const std::map<std::string, int> before = Wallet();
        const Ref<UICharacterDialogueWindow> dialogue =
            UIMainController::Instance()->GetWindow<UICharacterDialogueWindow>(UIConstants::WINDOW_CHARACTER_DIALOGUE);
        Outcome outcome;
        std::map<std::string, bool> wasShown;
        bool skipped = false;
        Begin(moment);
        int& frame = outcome.frames;
        // A window that the scene opened last may still be on the screen once the scene is over.
        for (bool windowShown = false; frame < MaxFrames && (ActionManager::IsRunning() || windowShown); ++frame) {
            if (!skipped && frame >= skipAt && dialogue->IsWindowCompletelyOpen()) {
                dialogue->OnSkipButtonClick();
                skipped = true;
            } else if (frame % FramesBetweenTaps == FramesBetweenTaps - 1) {
                dialogue->OnAcceptedButtonClick();
            }
            windowShown = false;
            for (const std::string& nameId : Answered) {
                const Ref<UIBaseWindow> window = UIMainController::Instance()->GetWindow<UIBaseWindow>(nameId);
                const bool shown = window->IsWindowVisible();
                if (shown && !wasShown[nameId])
                    ++outcome.opened[nameId];
                if (window->IsWindowCompletelyOpen())
                    Answer(nameId);
                wasShown[nameId] = shown;
                windowShown = windowShown || shown;
            }
            RunFrames();
        }
        EXPECT_FALSE(ActionManager::IsRunning()) << moment.scene << " still plays, skipped at frame " << skipAt;
        RunSeconds(0.5);
        for (const auto& [what, count] : Wallet())
            if (const int change = count - (before.contains(what) ? before.at(what) : 0); change != 0)
                outcome.paid[what] = change;
        StorageController::Instance()->SaveAll();
        const std::shared_ptr<SaveUserData> save = LocalStorage().GetLocalSaves();
        outcome.saved = ToJson(save->questData).Dump() + "\n" + ToJson(save->buildingData).Dump() + "\n" +
                        ToJson(save->characterData).Dump();
        return outcome;
    }
};

} // namespace

TEST_P(StoryScenesTest, ASceneSkippedAtAnyFrameFromTheTwentiethEndsAsPlayedThrough)
{
    const std::vector<std::vector<Moment>> days = MomentsByDay();
    ASSERT_LT(GetParam(), static_cast<int>(days.size())) << "the story has fewer days";
    // The story so far, played through, puts the town where this day finds it.
    for (int day = 0; day < GetParam(); ++day)
        for (const Moment& moment : days[day])
            Play(moment, MaxFrames);
    for (const Moment& moment : days[GetParam()]) {
        SCOPED_TRACE(moment.scene);
        const Town before = TakeTown();
        const Outcome played = Play(moment, MaxFrames);
        for (const auto& [window, count] : played.opened)
            EXPECT_EQ(count, 1) << window << " opens once";
        for (int skipAt = 20; skipAt < played.frames; skipAt += SkipStep) {
            RestoreTown(before);
            EXPECT_EQ(Play(moment, skipAt), played) << "skipped from frame " << skipAt;
        }
    }
}

// The first chapter's four days and the second's three.
INSTANTIATE_TEST_SUITE_P(Days, StoryScenesTest, testing::Range(0, 7));
