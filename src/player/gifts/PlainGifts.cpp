/*
 * Grants gifts of fixed kinds by passing their value to the game controller. A pack calls
 * ApplyGift without knowing the kind, and each class picks the matching controller call.
 */
#include "player/gifts/PlainGifts.h"

#include "engine/reflect/Describe.h"
#include "game/GameController.h"
#include "ui/popups/UIInformationWindowPopup.h"
#include "ui/windows/UIMainController.h"

ENGINE_TYPE(CurrencyGiftNode, GiftNode);
ENGINE_TYPE(BoosterGiftNode, GiftNode);
ENGINE_TYPE(LivesGiftNode, GiftNode);
ENGINE_TYPE(InfinityLivesGiftNode, GiftNode);
ENGINE_TYPE(MoveCountGiftNode, GiftNode);
ENGINE_TYPE(BusinessGiftNode, GiftNode);

void CurrencyGiftNode::Describe(engine::TypeBuilder<CurrencyGiftNode>& type)
{
    ENGINE_FIELDS(type, valueType);
}

void CurrencyGiftNode::ApplyGift()
{
    // AddCurrency takes the amount first, while AddBooster below takes the kind first.
    GameController::Instance()->AddCurrency(Value(), valueType);
}

void BoosterGiftNode::Describe(engine::TypeBuilder<BoosterGiftNode>& type)
{
    ENGINE_FIELDS(type, valueType);
}

void BoosterGiftNode::ApplyGift()
{
    GameController::Instance()->AddBooster(valueType, Value());
}

void LivesGiftNode::ApplyGift()
{
    // The limit is checked once, before the hearts are added: a player just below it still goes
    // down this branch with the whole Value().
    if (!GameController::Instance()->IsHeartsLimitReached()) {
        GameController::Instance()->AddHearts(Value(), false);
        return;
    }
    const auto notice =
        UIMainController::Instance()->GetWindow<UIInformationWindowPopup>(UIInformationWindowPopup::NameId);
    // Closing comes first, so a notice that is already open is opened afresh with this text.
    notice->CloseWindow();
    notice->SetData("You lives are full.");
    notice->OpenWindow();
}

void InfinityLivesGiftNode::Describe(engine::TypeBuilder<InfinityLivesGiftNode>& type)
{
    ENGINE_FIELDS(type, timeInSeconds);
}

void InfinityLivesGiftNode::ApplyGift()
{
    // The period is timeInSeconds as it was read; the weighted kind works it out from Value()
    // instead.
    GameController::Instance()->UseInfinityLives(timeInSeconds);
}

void MoveCountGiftNode::ApplyGift()
{
    engine::Log("奖励功能暂未实现");
}

void BusinessGiftNode::Describe(engine::TypeBuilder<BusinessGiftNode>& type)
{
    ENGINE_FIELDS(type, m_businessName);
}
