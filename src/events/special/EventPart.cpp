/*
 * Binds a part to its owning event and tells whether the town's screen can show something now.
 */
#include "events/special/EventPart.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "game/GameController.h"
#include "game/SceneLoader.h"
#include "game/screens/UIGameWindow.h"

ENGINE_TYPE(EventPart, Node);

void EventPart::Describe(engine::TypeBuilder<EventPart>& /*type*/) {}

void EventPart::Init(SpecialEventItem* item)
{
    // The owner is set first because the OnInit of several parts reads EventItem().
    m_EventItem = item;
    OnInit();
}

bool EventPart::TownIsShown()
{
    return engine::Scenes::ActiveScene() == SceneLoader::Town && GameController::HasInstance() &&
           GameController::Instance()->GameUI;
}
