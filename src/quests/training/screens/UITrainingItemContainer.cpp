/*
 * Turns the controller's trainings into rows. The two shorter overloads choose the items and the
 * last one adds or refreshes their rows; without a controller the list stays as it is.
 */
#include "quests/training/screens/UITrainingItemContainer.h"

#include "engine/reflect/Describe.h"

ENGINE_TYPE(UITrainingItemContainer, Component);

void UITrainingItemContainer::Describe(TypeBuilder<UITrainingItemContainer>& type)
{
    DescribeContainer(type);
}

void UITrainingItemContainer::UpdateContainer()
{
    if (const auto controller = TrainingController::Instance())
        UpdateContainer(controller->trainingItems);
}

void UITrainingItemContainer::UpdateContainer(Training::AnimalType animalType)
{
    const auto controller = TrainingController::Instance();
    if (!controller)
        return;
    const auto items = controller->GetTrainingItems(animalType);
    if (!items.empty())
        UpdateContainer(items);
}

void UITrainingItemContainer::UpdateContainer(const TrainingController::Items& items)
{
    Init();
    for (const Asset<TrainingItem>& item : items) {
        // This tests the status during play, not the one from the settings, so a training unlocked
        // in play appears at the next update.
        if (!item || item->currentStatus == Shop::Status::locked)
            continue;
        const Ref<UITrainingItem> row = Contains(item) ? GetByOrigin(item) : Add(item);
        row->parentContainer = Ref(this);
        // A row that already existed gets no new origin here, so this call is what shows its
        // latest steps.
        row->UpdateProgress();
    }
}
