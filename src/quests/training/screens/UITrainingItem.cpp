/*
 * Shows one TrainingItem as a row and turns button taps into calls on that item. The row stores no
 * progress: UpdateProgress reads everything from the item, so the handlers change the item first
 * and redraw afterwards. A row without an item ignores its buttons.
 */
#include "quests/training/screens/UITrainingItem.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "quests/training/screens/UITrainingItemContainer.h"
#include "ui/widgets/UIPrice.h"
#include "ui/widgets/UIProgressBar.h"

ENGINE_TYPE(UITrainingItem, Component);

void UITrainingItem::Describe(TypeBuilder<UITrainingItem>& type)
{
    ENGINE_REQUIRED(type, iconRoot, progressBar, key, description, currentProgress, progressButtonPanel,
                    readyButtonPanel, finishedPanel, play, price, back, completedBack, defaultBack);
    ENGINE_FIELDS(type, parentContainer, currentIcon);
    ENGINE_METHODS(type, OnPlayButtonAction, OnBuyButtonAction, OnPlayCutsceneButtonAction,
                   OnForcePlayCutsceneButtonAction);
}

void UITrainingItem::OnOriginSet()
{
    // A pooled row that shows another item drops the picture of the one before.
    if (currentIcon)
        engine::DestroyImmediately(currentIcon);
    // Cleared before the early return, so that neither an empty row nor an item without a picture
    // keeps a reference to the destroyed icon.
    currentIcon = {};
    if (!_origin)
        return;
    if (const auto icon = _origin->GetIconPrefab()) {
        currentIcon = engine::Instantiate(icon, iconRoot);
        // Resets any offset the template brought along, so the picture sits at the origin of
        // `iconRoot`.
        currentIcon->SetLocalPosition(Vec3(0));
        currentIcon->SetAsLastSibling();
        currentIcon->SetActive(true);
    }
    UpdateProgress();
}

void UITrainingItem::UpdateProgress()
{
    if (!_origin)
        return;
    const TrainingItem& item = *_origin;
    const int done = item.upgrade.upgrade.currentProgress;
    const int steps = item.upgrade.upgrade.progress;
    const bool finished = item.Finished();
    key->SetText(item.LocalizedName());
    description->SetText(item.LocalizedDescription());
    progressBar->SetData(steps, done, done, false);
    currentProgress->SetText(fmt::format("{} / {}", done, steps));
    back->SetSprite(finished ? completedBack : defaultBack);
    // One panel shows at a time: 2 of 3 steps gives the progress panel, 3 of 3 the ready panel,
    // and once the cutscene has played the finished panel wins whatever the count.
    progressButtonPanel->SetActive(done < steps && !finished);
    readyButtonPanel->SetActive(done >= steps && !finished);
    finishedPanel->SetActive(finished);
    // Once the priced steps are used up this passes an empty optional, so the price widget must
    // accept one.
    price->Refresh(item.GetCurrentPrice());
}

void UITrainingItem::OnPlayButtonAction()
{
    if (!_origin)
        return;
    _origin->PlayAction();
    UpdateProgress();
}

void UITrainingItem::OnBuyButtonAction()
{
    if (!_origin)
        return;
    _origin->BuyAction();
    // BuyAction does not report whether it bought anything, so the row is redrawn either way.
    UpdateProgress();
}

void UITrainingItem::OnPlayCutsceneButtonAction()
{
    if (!_origin)
        return;
    _origin->PlayCutSceneAction();
    // The row turns to its finished look at once.
    UpdateProgress();
}

void UITrainingItem::OnForcePlayCutsceneButtonAction()
{
    // No redraw is needed, since a replay leaves `cutsceneState` as it was.
    if (_origin)
        _origin->PlayForceCutSceneAction();
}
