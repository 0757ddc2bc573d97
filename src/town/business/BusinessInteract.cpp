/*
 * Guards the long press on a business building before handing it to CustomizeInteract. Starting a
 * press needs a business and no active build mode, while breaking one off needs only the business,
 * so a press begun before build mode can still be ended.
 */
#include "town/business/BusinessInteract.h"

#include "engine/reflect/Describe.h"
#include "game/GameController.h"
#include "town/business/BuildManager.h"
#include "town/business/BusinessBuilding.h"

ENGINE_TYPE(BusinessInteract, CustomizeInteract);

namespace {

std::shared_ptr<Business::BuildManager> Manager()
{
    const auto game = GameController::Instance();
    return game ? game->BuildManager() : nullptr;
}

} // namespace

void BusinessInteract::Describe(TypeBuilder<BusinessInteract>& type)
{
    ENGINE_FIELDS(type, business);
}

void BusinessInteract::OnPress(const engine::PointerEvent& eventData, float pressDuration)
{
    if (!business)
        return;
    if (const auto manager = Manager(); manager && manager->buildMode)
        return;
    CustomizeInteract::OnPress(eventData, pressDuration);
}

void BusinessInteract::OnBreakPress(const engine::PointerEvent& eventData)
{
    if (business)
        CustomizeInteract::OnBreakPress(eventData);
}

// Does nothing without a manager or a business. StartMove has an empty body in BuildManager, so
// the building stays where it is.
void BusinessInteract::StartCustomize()
{
    if (const auto manager = Manager(); manager && business)
        manager->StartMove(business->item);
}
