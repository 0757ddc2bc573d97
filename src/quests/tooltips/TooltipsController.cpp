/*
 * Decides which prompt the player sees and opens it. Init loads the database and copies two flags
 * from the player's progress; ShowTooltip then walks the list and stops at the first prompt that
 * is ready. Readiness joins the level condition with a check of the sign-in or of a flag where a
 * kind has one. Showing mostly means queueing a popup by its name, while the journal is opened
 * directly and two kinds only write to the log.
 */
#include "quests/tooltips/TooltipsController.h"

#include "content/AssetBundlesLoader.h"
#include "engine/data/Random.h"
#include "engine/reflect/Describe.h"
#include "game/GameController.h"
#include "match3/level/LevelLoadController.h"
#include "player/ProgressData.h"
#include "quests/journal/UIQuestJournalWindow.h"
#include "quests/tooltips/UITooltipPopups.h"
#include "server/facebook/FacebookActions.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

ENGINE_TYPE(TooltipData, Node);
ENGINE_TYPE(TooltipFacebookLoggedFalse, TooltipData);
ENGINE_TYPE(TooltipFacebookSignIn, TooltipFacebookLoggedFalse);
ENGINE_TYPE(TooltipFacebookLoggedIn, TooltipData);
ENGINE_TYPE(TooltipInviteFriends, TooltipFacebookLoggedIn);
ENGINE_TYPE(TooltipFollowUs, TooltipData);
ENGINE_TYPE(TooltipOpenJournal, TooltipData);
ENGINE_TYPE(TooltipOpenAnimalQuests, TooltipOpenJournal);
ENGINE_TYPE(TooltipOpenQuests, TooltipOpenJournal);
ENGINE_TYPE(TooltipPushEnable, TooltipData);
ENGINE_TYPE(TooltipRateUs, TooltipData);
ENGINE_TYPE(TooltipDatabase, Resource);
ENGINE_TYPE(TooltipsController, Component);

namespace {

constexpr char TooltipsAsset[] = "Tooltips";

// Gives null when there is no main controller, so callers have to check the result before use.
Ref<UIBaseWindow> Window(const std::string& nameId)
{
    const Ref<UIMainController> windows = UIMainController::Instance();
    return windows ? windows->GetWindowSearchBundle(nameId) : nullptr;
}

// When the window is not found, nothing opens and the caller is not told.
void OpenInQueue(const std::string& nameId)
{
    if (const Ref<UIBaseWindow> window = Window(nameId))
        window->OpenWindowInQueue();
}

} // namespace

// The kinds derived from this one add no fields of their own; they differ in the code of IsReady
// and Show.
void TooltipData::Describe(TypeBuilder<TooltipData>& type)
{
    ENGINE_FIELDS(type, comparerType, levelInfo);
}

// The level comes from the static state of LevelLoadController, so the answer holds for the moment
// of the call and can change with the next level.
bool TooltipData::LevelReady() const
{
    using Match3Engine::LevelLoadController;
    return levelInfo.IsReady(comparerType, LevelLoadController::Match3Type, LevelLoadController::LevelKey,
                             LevelLoadController::CurrentLevel);
}

bool TooltipFacebookLoggedFalse::IsReady() const
{
    return !FacebookActions::IsFacebookLoggedIn() && LevelReady();
}

void TooltipFacebookSignIn::Show() const
{
    OpenInQueue("FacebookSignIn");
}

bool TooltipFacebookLoggedIn::IsReady() const
{
    return FacebookActions::IsFacebookLoggedIn() && LevelReady();
}

void TooltipInviteFriends::Show() const
{
    Log("TooltipInviteFriends disabled");
}

bool TooltipFollowUs::IsReady() const
{
    // Without a controller the player counts as not following yet, and the level alone decides.
    // With one, a set flag rules the prompt out at any level.
    return !(TooltipsController::HasInstance() && TooltipsController::Instance()->EverFollowUs()) && LevelReady();
}

void TooltipFollowUs::Show() const
{
    OpenInQueue(UIFollowUsPopup::NameId);
}

void TooltipOpenAnimalQuests::Show() const
{
    const Ref<UIMainController> windows = UIMainController::Instance();
    const auto journal = windows ? windows->GetWindow<UIQuestJournalWindow>(UIConstants::WINDOW_JOURNAL) : nullptr;
    if (!journal)
        return;
    // The journal opens at once instead of joining the queue, and its tab is chosen after that.
    journal->OpenWindow();
    journal->OpenAnimalAreaTab(true);
}

void TooltipOpenQuests::Show() const
{
    Log("TooltipOpenQuests shows nothing");
}

void TooltipPushEnable::Show() const
{
    OpenInQueue(UIPushEnablePopup::NameId);
}

bool TooltipRateUs::IsReady() const
{
    return !(TooltipsController::HasInstance() && TooltipsController::Instance()->EverRatedUs()) && LevelReady();
}

void TooltipRateUs::Show() const
{
    const Ref<UIRateUsPopup> popup = Window(UIRateUsPopup::NameId).As<UIRateUsPopup>();
    if (!popup)
        return;
    // The source is set before the window is queued, because the popup passes these two words to
    // the analytics when the player presses the rate button.
    popup->SetScreenSource("level_finished", "user");
    popup->OpenWindowInQueue();
}

void TooltipDatabase::Describe(TypeBuilder<TooltipDatabase>& type)
{
    ENGINE_FIELDS(type, tooltips);
}

// A database set through this field is replaced by the one that Init loads.
void TooltipsController::Describe(TypeBuilder<TooltipsController>& type)
{
    ENGINE_FIELDS(type, tooltipsDatabase);
}

void TooltipsController::Init()
{
    MonoSingleton::Init();
    const ProgressData& progress = GameController::GetProgress();
    everRatedUs = progress.EverRatedUs;
    everFollowUs = progress.EverFollowUs;
    tooltipsDatabase = AssetBundlesLoader::GetTooltipsAsset("", TooltipsAsset);
}

void TooltipsController::ShowTooltip() const
{
    if (!tooltipsDatabase)
        return;
    // List order is priority: if the first prompt is not ready but the second and third are, only
    // the second shows. A ready prompt ends the search even when its Show merely writes to the
    // log. Empty entries are passed over.
    for (const Asset<TooltipData>& tooltip : tooltipsDatabase->tooltips) {
        if (tooltip && tooltip->IsReady())
            return tooltip->Show();
    }
}

void TooltipsController::ShowRandomTooltip() const
{
    if (!tooltipsDatabase || tooltipsDatabase->tooltips.empty())
        return;
    const int count = static_cast<int>(tooltipsDatabase->tooltips.size());
    // The draw stops short of the last prompt; a single one is drawn all the same.
    const int index = Random::Range(0, std::max(count - 1, 1));
    if (const Asset<TooltipData>& tooltip = tooltipsDatabase->tooltips[static_cast<size_t>(index)])
        tooltip->Show();
}
