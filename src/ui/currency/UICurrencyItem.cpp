/*
 * Fills one counter with its icon and amount and reacts when a coin reaches it. `SetType` stores
 * the currency and picks the icon from the currency settings, while the amount comes separately
 * through `SetText`.
 */
#include "ui/currency/UICurrencyItem.h"

#include "audio/AudioManager.h"
#include "content/ResourceManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "player/CurrencySettings.h"

ENGINE_TYPE(UICurrencyItem, Component);

void UICurrencyItem::Describe(TypeBuilder<UICurrencyItem>& builder)
{
    ENGINE_REQUIRED(builder, text, currencyImage);
    ENGINE_FIELDS(builder, type, sprNumText, currencyButton, animController);
}

void UICurrencyItem::SetText(const std::string& textValue)
{
    // Filled even when `sprNumText` takes over, so `text` holds the current amount although it is
    // hidden.
    text->SetText(textValue);
    if (sprNumText) {
        text->Owner()->SetActive(false);
        sprNumText->SetText(textValue);
    }
}

void UICurrencyItem::SetImage(SoftCurrencyType currency)
{
    const Asset<CurrencySettings> settings = ResourceManager::GetCurrencySettings();
    const Asset<engine::Sprite> sprite = settings->Find(currency).sprite;
    // The currency's own entry comes first; `FindSprite` is asked only if that has no sprite.
    currencyImage->SetSprite(sprite ? sprite : settings->FindSprite(currency));
}

void UICurrencyItem::SetType(SoftCurrencyType currency)
{
    type = currency;
    SetImage(currency);
}

void UICurrencyItem::SetButtonAction(Action action)
{
    currencyButton->onClick.Add(std::move(action));
}

Ref<SceneObject> UICurrencyItem::GetIconTransform() const
{
    return currencyImage->Owner();
}

void UICurrencyItem::PlayCoinHittedAnimation()
{
    if (animController) {
        // Stopped first, so a coin that lands while the clip still runs starts it again. The sound
        // below needs no clip player.
        animController->Stop();
        animController->Play("CoinItemHitted");
    }
    PlayUiSound("coinhit");
}
