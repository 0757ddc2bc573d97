/*
 * On a tap, looks up the state of the area with this key and opens the animal area window for it.
 */
#include "town/map/AnimalArea.h"

#include "engine/reflect/Describe.h"
#include "game/GameController.h"
#include "quests/areas/UIAnimalAreaWindow.h"
#include "town/map/AnimalAreaController.h"
#include "ui/windows/UIConstants.h"
#include "ui/windows/UIMainController.h"

ENGINE_TYPE(AnimalArea, Component);

void AnimalArea::Describe(TypeBuilder<AnimalArea>& type)
{
    ENGINE_FIELDS(type, key);
}

void AnimalArea::OnPointerClick(const engine::PointerEvent&)
{
    const Ref<GameController> game = GameController::Instance();
    // Nothing makes the controller while the areas are closed.
    if (!game || !game->AnimalAreaController())
        return;
    // Looked up at each tap and before SetAnimalArea, so Data() is already current when the window
    // receives this area.
    data = game->AnimalAreaController()->GetData(key);
    const auto window = UIMainController::Instance()->GetWindow<UIAnimalAreaWindow>(UIConstants::WINDOW_ANIMAL_AREA);
    if (!window)
        return;
    window->SetAnimalArea(this);
    window->OpenWindow();
}
