#pragma once

#include "quests/training/TrainingItem.h"
#include "ui/UiFwd.h"
#include "ui/containers/UIObject.h"

class UIPrice;
class UIProgressBar;
class UITrainingItemContainer;

/// A row of the training list: the animal's picture, the training's name and description, its steps as a bar and a
/// count, and its buttons: play or buy the next step, watch the animal show what it learnt, or watch that again.
class UITrainingItem : public UIObject<Asset<TrainingItem>> {
public:
    static void Describe(TypeBuilder<UITrainingItem>& type);

    /// Shows the item's texts, steps, background, panel and price.
    void UpdateProgress();

    // The buttons of the row.

    void OnPlayButtonAction();
    void OnBuyButtonAction();
    void OnPlayCutsceneButtonAction();
    void OnForcePlayCutsceneButtonAction();

    Ref<UITrainingItemContainer> parentContainer;
    Ref<SceneObject> iconRoot;
    Ref<SceneObject> currentIcon;
    Ref<UIProgressBar> progressBar;
    Ref<engine::Text> key;
    Ref<engine::Text> description;
    Ref<engine::Text> currentProgress;
    Ref<SceneObject> progressButtonPanel;
    Ref<SceneObject> readyButtonPanel;
    Ref<SceneObject> finishedPanel;
    Ref<engine::Button> play;
    Ref<UIPrice> price;
    Ref<engine::Image> back;
    Asset<engine::Sprite> completedBack;
    Asset<engine::Sprite> defaultBack;

protected:
    void OnOriginSet() override;
};
