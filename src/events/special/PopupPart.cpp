#include "events/special/PopupPart.h"

#include "cutscenes/ActionManager.h"
#include "engine/reflect/Describe.h"
#include "events/special/SpecialEventItem.h"

ENGINE_TYPE(PopupPart, EventPart);

void PopupPart::Describe(engine::TypeBuilder<PopupPart>& type)
{
    ENGINE_FIELDS(type, shopPopupAtStartGame);
}

void PopupPart::StartEvent()
{
    if (!ActionManager::IsRunning() && shopPopupAtStartGame && EventItem())
        EventItem()->ShowPopup();
}
