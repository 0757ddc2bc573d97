#include "match3/screens/boosters/UIBoosterElementOfTask.h"

#include "core/DateTimeUtils.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"

namespace {

std::string Countdown(int seconds)
{
    const std::string tail = fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
    return seconds < 3600 ? tail : fmt::format("{:02}:{}", seconds / 3600, tail);
}

} // namespace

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
    ENGINE_REQUIRED(type, BoosterBg, boosterNumBg, icon, numTxt, timerTxt, BoosterState, showTimer);
    ENGINE_FIELDS(type, boosterType, spriteType);
}

void UIBoosterElementOfTask::UpdateElement()
{
    const auto game = GameController::Instance();
    const bool free = game->GetIsBoosterInfinite(boosterType);
    showTimer->SetActive(free);
    if (free)
        return ShowPeriod();
    const int count = game->GetBoosterCount(boosterType);
    const bool selected = game->IsBoosterSelected(boosterType);
    const auto picture = selected    ? &Pictures::SelectedBooster
                         : count > 0 ? &Pictures::HaveBooster
                                     : &Pictures::NoThisBooster;
    BoosterBg->SetSprite(spriteType.BoosterBgType.*picture);
    boosterNumBg->SetSprite(spriteType.BoosterNumBgType.*picture);
    numTxt->SetText(count > 0 && !selected ? std::to_string(count) : "");
    BoosterState->SetActive(selected);
}

void UIBoosterElementOfTask::ShowPeriod()
{
    BoosterState->SetActive(false);
    BoosterBg->SetSprite(spriteType.BoosterBgType.SelectedBooster);
    boosterNumBg->SetSprite(spriteType.BoosterNumBgType.Unlimited);
    numTxt->SetText("");
    const int left = GameController::Instance()->GetBoosterInfiniteTimer(boosterType) - DateTimeUtils::GetCurrentTime();
    timerTxt->SetText(Countdown(std::max(left, 0)));
}

void UIBoosterElementOfTask::Lock(bool boosterlock)
{
    boosterNumBg->Owner()->SetActive(boosterlock);
    icon->Owner()->SetActive(boosterlock);
}

void UIBoosterElementOfTask::UpdateTimer()
{
    const auto game = GameController::Instance();
    if (!game)
        return;
    if (game->GetIsBoosterInfinite(boosterType)) {
        UpdateElement();
    } else if (showTimer->IsActiveSelf()) {
        engine::Log("{}的无限时间到了", engine::EnumName(boosterType));
        UpdateElement();
    }
}
