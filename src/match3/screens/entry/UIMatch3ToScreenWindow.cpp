/*
 * Shows a title and three coin bonuses in one SetData call. The raw values are also kept in public
 * fields, while ShowBonus turns each amount into an item's visibility, currency type and text.
 */
#include "match3/screens/entry/UIMatch3ToScreenWindow.h"

#include "core/NumberTexts.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "ui/currency/UICurrencyItem.h"

using namespace engine;

namespace {

void ShowBonus(UICurrencyItem& item, float coins)
{
    // Only an exact 0 hides the item. It is set on every call, so an item hidden earlier comes
    // back when its bonus is no longer 0.
    item.Owner()->SetActive(coins != 0);
    item.SetType(SoftCurrencyType::Coins);
    item.SetText(NumberTexts::Amount(coins));
}

} // namespace

ENGINE_TYPE(UIMatch3ToScreenWindow, UIBaseWindow);

void UIMatch3ToScreenWindow::Describe(TypeBuilder<UIMatch3ToScreenWindow>& type)
{
    ENGINE_REQUIRED(type, titleText, levelBonus, moveBonus, timerBonus);
}

void UIMatch3ToScreenWindow::SetData(const std::string& title, float forLevel, float forMoves, float forTime)
{
    text = title;
    levelBonusCount = forLevel;
    moveBonusCount = forMoves;
    timerBonusCount = forTime;
    titleText->SetText(title);
    ShowBonus(*levelBonus, forLevel);
    ShowBonus(*moveBonus, forMoves);
    ShowBonus(*timerBonus, forTime);
}
