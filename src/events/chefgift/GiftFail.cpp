/*
 * Fills in the warning each time it is enabled, from the static level that `LostGift` stored and
 * from the daily quest. `LostGift` therefore has to come before the window opens; a later call
 * shows only at the next enabling. The gift's part depends on the level and on the player's
 * progress, the quest's part on the haul alone.
 */
#include "events/chefgift/GiftFail.h"

#include "core/NumberTexts.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/chefgift/ChefGiftViews.h"
#include "events/daily/DailyQuestController.h"
#include "events/daily/UIDailyQuestSliderPanel.h"
#include "game/GameController.h"
#include "game/screens/UIGameWindow.h"
#include "game/settings/GameSettings.h"

ENGINE_TYPE(GiftFail, Component);

namespace {

bool IsChefGiftOpen()
{
    // The comparison is strict: with an open level of 20, the gift counts as open from a highest
    // level of 21. Without a game controller it counts as closed.
    const auto game = GameController::Instance();
    return game && game->GetMaxMatch3Level() > game->GameSettings()->ChefsGiftOpenLevel;
}

/// The panel that names the quest's target: the warning's own, else the town screen's, which stays loaded under a
/// level.
Ref<UIDailyQuestSliderPanel> QuestPanel(const Ref<UIDailyQuestSliderPanel>& own)
{
    // The result can still be empty, so the caller tests it.
    if (own || !GameController::HasInstance() || !GameController::Instance()->GameUI)
        return own;
    return GameController::Instance()->GameUI->DailyQuestPanel;
}

} // namespace

void GiftFail::Describe(TypeBuilder<GiftFail>& type)
{
    ENGINE_REQUIRED(type, text, collecct, giftobj);
    ENGINE_FIELDS(type, gift, heart, CollectItemSp, UIDailyQuestSliderPanel);
}

void GiftFail::LostGift(int level)
{
    engine::Log("GiftFail: the gift was at level {}", Level);
    // Only the top is capped: 5 becomes 3, while 0 or less leads to the warning without a gift.
    Level = std::min(level, ChefGiftViews::MaxLevel);
}

void GiftFail::OnEnable()
{
    // Whatever the label holds at this moment goes into the sentence, so its text must be set
    // before the warning is enabled.
    const std::string collected = collecct->GetText();
    if (Level > 0 && IsChefGiftOpen()) {
        giftobj->SetActive(true);
        text->SetText("You will lost your Cupid's Gift and " + collected + "!");
        ChefGiftViews::ShowOnly(gift, Level);
    } else {
        giftobj->SetActive(false);
        text->SetText("You will lost your " + collected + "!");
        ChefGiftViews::ShowOnly(gift, 0);
    }
    const auto quests = DailyQuestController::Instance();
    // Without a quest controller the haul is 0, which hides both quest parts below.
    const int haul = quests ? quests->GetQuestCollectedSoFar() : 0;
    if (heart && quests)
        heart->SetText(NumberTexts::Amount(haul));
    if (const auto panel = QuestPanel(UIDailyQuestSliderPanel); CollectItemSp && panel)
        CollectItemSp->SetSprite(panel->CollectItem());
    // Nothing collected is nothing to lose: a haul of none is not shown as at stake.
    for (const Ref<SceneObject>& part :
         {heart ? heart->Owner() : nullptr, CollectItemSp ? CollectItemSp->Owner() : nullptr})
        if (part)
            part->SetActive(haul > 0);
}
