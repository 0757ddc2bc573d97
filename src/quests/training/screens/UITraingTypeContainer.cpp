/*
 * Keeps one tab for each species and passes the chosen species on to the item list. A tap on a tab
 * comes back to OnChoise through the `parentContainer` set in UpdateContainer.
 */
#include "quests/training/screens/UITraingTypeContainer.h"

#include "engine/reflect/Describe.h"
#include "quests/training/TrainingController.h"
#include "quests/training/screens/UITrainingItemContainer.h"

ENGINE_TYPE(UITraingTypeContainer, Component);

void UITraingTypeContainer::Describe(TypeBuilder<UITraingTypeContainer>& type)
{
    DescribeContainer(type);
    ENGINE_REQUIRED(type, itemContainer);
}

void UITraingTypeContainer::UpdateContainer()
{
    Init();
    const auto controller = TrainingController::Instance();
    for (const auto& entry : engine::EnumTableOf<Training::AnimalType>().Entries()) {
        const TrainingType model{static_cast<Training::AnimalType>(entry.value)};
        const Ref<UITrainingType> tab = Contains(model) ? GetByOrigin(model) : Add(model);
        tab->parentContainer = Ref(this);
        // This only locks: a tab whose species has trainings keeps its look, so a refresh does not
        // undo a selection.
        if (!controller || controller->GetTrainingItems(model.animalType).empty())
            tab->SetLockedState(true);
    }
}

void UITraingTypeContainer::OnChoise(Training::AnimalType animalType, Ref<UITrainingType> chosen)
{
    if (chosen)
        chosen->SetSelectedState(true);
    Foreach([&](Ref<UITrainingType> tab) {
        if (tab == chosen)
            return;
        tab->selectedState = false;
        // The flags are written directly because SetDefaultState(true) would clear `lockedState`.
        // A locked tab gets false here, so SetDefault leaves its picture and button alone.
        tab->defaultState = !tab->lockedState;
        tab->SetDefault();
    });
    itemContainer->UpdateContainer(animalType);
}
