/*
 * Fills a popup with a booster's name, description and picture, and on closing sends the gift
 * flying to the game window. `SetData` arms the flight and `CloseWindow` uses it up, so each
 * filling gives one flight at most. `SetData` therefore has to be called again before the window
 * presents another booster.
 */
#include "match3/screens/boosters/UIBoosterUnlockedWindow.h"

#include "content/localization/Language.h"
#include "core/InvokeHelper.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/UIGameWindow.h"
#include "ui/animation/UIAnimationAssistant.h"
#include "ui/windows/UIMainController.h"

using namespace engine;

namespace {

constexpr int GiftSize = 3;
/// The order of `boosterSprites`.
constexpr std::array Pictured{BoosterType::WoodenSpoon, BoosterType::CakeSpade, BoosterType::PastryBag,
                              BoosterType::OvenMitten};

} // namespace

ENGINE_TYPE(UIBoosterUnlockedWindow, UIPopupWindow);

void UIBoosterUnlockedWindow::Describe(TypeBuilder<UIBoosterUnlockedWindow>& type)
{
    ENGINE_REQUIRED(type, boosterName, boosterDesc, boosterImage);
    ENGINE_FIELDS(type, boosterSprites, m_booster);
    ENGINE_METHODS(type, OnContinueButtonClick);
}

Ref<UIBoosterUnlockedWindow> UIBoosterUnlockedWindow::SetData(BoosterType kind)
{
    Destroy(m_booster);
    boosterType = kind;
    giftToFly = true;
    boosterName->SetText(Language::Get("Gift." + EnumName(kind), "Match3"));
    boosterDesc->SetText(Language::Get("GiftDesc." + EnumName(kind), "Match3"));
    boosterImage->SetSprite(GetSprite(kind));
    // A kind outside `Pictured` yields no sprite; the image is switched off so that it isn't drawn
    // without one.
    boosterImage->SetEnabled(static_cast<bool>(boosterImage->GetSprite()));
    return this;
}

Asset<Sprite> UIBoosterUnlockedWindow::GetSprite(BoosterType kind) const
{
    const auto found = std::ranges::find(Pictured, kind);
    // The place in `Pictured` is the index of the sprite: `PastryBag` stands at 2 and takes
    // `boosterSprites[2]`. A new kind needs an entry at the same place in both lists.
    return found == Pictured.end() ? nullptr : boosterSprites.at(found - Pictured.begin());
}

void UIBoosterUnlockedWindow::OnContinueButtonClick()
{
    if (IsWindowVisible())
        CloseWindow();
}

void UIBoosterUnlockedWindow::CloseWindow()
{
    // The flag is cleared before the flight starts, so closing again can't launch a second one. It
    // is checked here and not in the button's handler, so that other ways of closing fly the gift
    // too.
    if (std::exchange(giftToFly, false))
        FlyGift();
    UIPopupWindow::CloseWindow();
}

void UIBoosterUnlockedWindow::FlyGift()
{
    const auto town = UIMainController::Instance()->GetWindow(UIConstants::WINDOW_GAMEUI).As<UIGameWindow>();
    // Without the game window or its start point the flight is left out, and the window still
    // closes.
    if (town && town->RewardItemStartPointObj)
        InvokeHelper::Invoke(UIAnimationAssistant::main->FlyBoosterRewardsRoutine(
            town->RewardItemStartPointObj->WorldPosition(), boosterType, GiftSize, true));
}
