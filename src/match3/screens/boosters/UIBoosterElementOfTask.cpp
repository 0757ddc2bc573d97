/*
 * Draws a booster tile for the choice before a level and keeps its countdown running.
 * `UpdateElement` asks `GameController` for the state and either hands over to `ShowPeriod`, while
 * the booster is free for a time, or shows the stock or choice. `UpdateTimer` runs from `Update`
 * and calls it again whenever the countdown needs it.
 */
#include "match3/screens/boosters/UIBoosterElementOfTask.h"

#include "core/DateTimeUtils.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"

using namespace engine;

ENGINE_TYPE(UIBoosterElementOfTask, Component);

void UIBoosterElementOfTask::Pictures::Describe(TypeBuilder<Pictures>& type)
{
    ENGINE_FIELDS(type, NoThisBooster, HaveBooster, SelectedBooster, Unlimited);
}

void UIBoosterElementOfTask::SpriteType::Describe(TypeBuilder<SpriteType>& type)
{
    ENGINE_FIELDS(type, BoosterBgType, BoosterNumBgType);
}

void UIBoosterElementOfTask::Describe(TypeBuilder<UIBoosterElementOfTask>& type)
{
    ENGINE_REQUIRED(type, boosterNumBg, BoosterBg, numTxt, BoosterState, icon, showTimer, timerTxt);
    ENGINE_FIELDS(type, boosterType, spriteType);
}

void UIBoosterElementOfTask::UpdateElement()
{
    const auto game = GameController::Instance();
    const bool timed = game->GetIsBoosterInfinite(boosterType);
    const bool selected = game->IsBoosterSelected(boosterType);
    showTimer->SetActive(timed);
    BoosterState->SetActive(selected && !timed);
    // Cleared first, because the timed, selected and empty states write no number and would
    // otherwise leave the old one standing.
    numTxt->SetText("");
    if (timed)
        return ShowPeriod();

    const int count = game->GetBoosterCount(boosterType);
    // The choice goes before the stock. A pointer to member picks the same state from both picture
    // sets, so the tile and its number background can't disagree.
    const auto state = selected    ? &Pictures::SelectedBooster
                       : count > 0 ? &Pictures::HaveBooster
                                   : &Pictures::NoThisBooster;
    BoosterBg->SetSprite(spriteType.BoosterBgType.*state);
    boosterNumBg->SetSprite(spriteType.BoosterNumBgType.*state);
    if (!selected && count > 0)
        numTxt->SetNumber(count);
}

void UIBoosterElementOfTask::ShowPeriod()
{
    BoosterBg->SetSprite(spriteType.BoosterBgType.SelectedBooster);
    boosterNumBg->SetSprite(spriteType.BoosterNumBgType.Unlimited);
    const int end = GameController::Instance()->GetBoosterInfiniteTimer(boosterType);
    // The end may already have passed when this runs; the clamp then shows 00:00 and not a
    // negative time.
    const int left = std::max(end - DateTimeUtils::GetCurrentTime(), 0);
    // With 125 seconds left this gives 02:05. With 3725 it also gives 02:05, and the hour put in
    // front makes 01:02:05.
    const std::string minutes = fmt::format("{:02}:{:02}", left / 60 % 60, left % 60);
    timerTxt->SetText(left < 3600 ? minutes : fmt::format("{:02}:{}", left / 3600, minutes));
}

void UIBoosterElementOfTask::UpdateTimer()
{
    const auto game = GameController::Instance();
    if (game && game->GetIsBoosterInfinite(boosterType)) {
        // While the period lasts, the redraw on each update is what moves the countdown.
        UpdateElement();
    } else if (game && showTimer->IsActiveSelf()) {
        // A timer still on show means that the period has just ended. The redraw hides it, so this
        // branch doesn't run again on the next update.
        Log("{}的无限时间到了", EnumName(boosterType));
        UpdateElement();
    }
}

void UIBoosterElementOfTask::Lock(bool boosterlock)
{
    boosterNumBg->Owner()->SetActive(boosterlock);
    icon->Owner()->SetActive(boosterlock);
}
