/*
 * Offers to skip a quest's timer for a price. Opening with just a quest looks up the texts and
 * goes on to the fuller opening, which stores the quest, fills the texts, starts a repeating timer
 * update and puts up the character's picture. The accept button asks the quest to skip its timer,
 * and then either closes the popup or opens the bank. All later steps read the stored quest and do
 * nothing without it.
 */
#include "town/buildings/UISpeedUpPopup.h"

#include "content/AssetBundlesLoader.h"
#include "content/localization/Language.h"
#include "content/references/AssetDataBase.h"
#include "core/KelpConstants.h"
#include "core/NumberTexts.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "quests/Quest.h"
#include "shop/bank/UIBankShopPopup.h"
#include "ui/animation/UIAnimationAssistant.h"
#include "ui/widgets/UIUpdater.h"
#include "ui/windows/UIMainController.h"

ENGINE_TYPE(UISpeedUpPopup, UIPopupWindow);

namespace {

constexpr char QuestsSheet[] = "Quests";
constexpr char CommonSheet[] = "Common";
constexpr char CharactersFolder[] = "DialoguePrefabs";

/// The quest's own text of that kind, or else the common one.
std::string TextFor(const Quest& quest, const std::string& kind)
{
    // For quest "Q1" and kind "Title", "Q1.SpeedUpPopup.Title" is looked up in the quests sheet;
    // if it is missing, "SpeedUpPopup.Title" comes from the common sheet.
    const std::string own = quest.Id + ".SpeedUpPopup." + kind;
    return Language::Has(own, QuestsSheet) ? Language::Get(own, QuestsSheet)
                                           : Language::Get("SpeedUpPopup." + kind, CommonSheet);
}

} // namespace

void UISpeedUpPopup::Describe(TypeBuilder<UISpeedUpPopup>& type)
{
    ENGINE_REQUIRED(type, titleTextElement, descriptionTextElement, buttonTextElement, timerTextElement,
                    skipPriceTextElement, timerUpdater, characterImageRoot);
    ENGINE_METHODS(type, OnAcceptButtonClick);
}

void UISpeedUpPopup::OpenPopup(PopupCallback callback, std::shared_ptr<Quest> targetQuest)
{
    // Nothing opens without a quest, but the callback still runs, with default parameters, so the
    // caller is not left waiting.
    if (!targetQuest) {
        if (callback)
            callback({});
        return;
    }
    // Both texts are made before the call below, which moves the quest pointer away.
    const std::string title = TextFor(*targetQuest, "Title");
    const std::string description = TextFor(*targetQuest, "Text");
    OpenPopup(std::move(callback), std::move(targetQuest), title, description,
              Language::Get("SpeedUpPopup.ButtonText", CommonSheet));
}

void UISpeedUpPopup::OpenPopup(PopupCallback callback, std::shared_ptr<Quest> targetQuest, const std::string& titleText,
                               const std::string& descriptionText, const std::string& buttonText)
{
    UIPopupWindow::OpenPopup(std::move(callback), false);
    // The quest has to be stored before the timer and the picture are updated, since both read it
    // from here.
    _targetQuest = std::move(targetQuest);
    titleTextElement->SetText(titleText);
    descriptionTextElement->SetText(descriptionText);
    buttonTextElement->SetText(buttonText);
    // Filled once directly, so the first view does not depend on when the updater first runs.
    UpdateTimer();
    timerUpdater->StartUpdater([this] { UpdateTimer(); }, 0);
    UpdateCharacterImage();
}

void UISpeedUpPopup::UpdateTimer()
{
    if (!_targetQuest)
        return;
    const long long remaining = _targetQuest->GetRemainingTime();
    // At the end the last time stays, while the building takes over.
    if (remaining > 0)
        timerTextElement->SetText(UIAnimationAssistant::GetTimeFormatInLongString(static_cast<int>(remaining)));
    // The price is asked for at each update, also after the time has run out.
    skipPriceTextElement->SetText(NumberTexts::Amount(_targetQuest->GetSkipPrice()));
}

void UISpeedUpPopup::UpdateCharacterImage()
{
    // The old picture goes before any early return, so a quest without a character does not show
    // the previous quest's.
    if (_goCharacterImage) {
        engine::Destroy(_goCharacterImage);
        _goCharacterImage = nullptr;
    }
    if (!_targetQuest || _targetQuest->SpeedupCharacter.empty())
        return;
    const auto characters = AssetBundlesLoader::GetResourceAsset<GameObjectDataBase>(
        KelpConstants::COMMON_RESOURCES_BUNDLE_NAME, CharactersFolder, CharactersFolder, "asset");
    // A missing database or an unknown character leaves the popup without a picture; the rest of
    // it works the same.
    const Ref<SceneObject> picture = characters ? characters->GetAsset(_targetQuest->SpeedupCharacter) : nullptr;
    if (!picture)
        return;
    _goCharacterImage = engine::Instantiate(picture, characterImageRoot);
    // Switched off and on, so that its layout takes the picture in.
    characterImageRoot->SetActive(false);
    characterImageRoot->SetActive(true);
}

void UISpeedUpPopup::OnAcceptButtonClick()
{
    if (!_targetQuest)
        return;
    // A successful skip closes the popup and reports Accepted.
    if (_targetQuest->SkipTimer()) {
        CloseWindow({.CallbackType = PopupCallbackType::Accepted});
        return;
    }
    // When the skip is refused, the bank opens while this popup and its quest stay, so the player
    // can tap again afterwards.
    if (const auto bank = UIMainController::Instance()->GetWindow<UIBankShopPopup>(UIBankShopPopup::NameId))
        bank->OpenPopup("journal", "speed_up", [](const PopupCallbackParameters&) {});
}
