/*
 * Redraws a plain booster tile from the state that `GameController` holds for its kind. The tile
 * keeps no copy of that state, so `UpdateElement` has to be called again after a change of stock,
 * choice or lock.
 */
#include "match3/screens/boosters/UIBoosterElement.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"

using namespace engine;

ENGINE_TYPE(UIBoosterElement, Component);

void UIBoosterElement::Describe(TypeBuilder<UIBoosterElement>& type)
{
    ENGINE_REQUIRED(type, countTextElement, goCounterBack, goPlus, goCounter, goMark, Lock);
    ENGINE_FIELDS(type, animator, animationController, boosterType, UnlockAnimationDuration);
    ENGINE_METHODS(type, UpdateElement);
}

void UIBoosterElement::UpdateElement()
{
    const auto game = GameController::Instance();
    const int count = game->GetBoosterCount(boosterType);
    const bool selected = game->IsBoosterSelected(boosterType);
    const bool locked = game->IsBoosterLocked(boosterType);
    // A locked tile shows the lock alone. Unlocked, a stock of 0 shows the plus, while 3 shows the
    // number, or the mark once selected.
    goCounterBack->SetActive(!locked);
    goPlus->SetActive(!locked && count == 0);
    goCounter->SetActive(!locked && count > 0 && !selected);
    countTextElement->SetNumber(count);
    goMark->SetActive(!locked && count > 0 && selected);
    Lock->SetActive(locked);
    if (!locked && boosterType == BoosterType::Bomb_Rainbow)
        ShowFlowLight();
}

void UIBoosterElement::ShowFlowLight()
{
    // The animator isn't among the required fields, so a tile may lack one.
    if (animator)
        animator->SetMachine(animationController);
}
