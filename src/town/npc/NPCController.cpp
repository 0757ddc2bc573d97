#include "town/npc/NPCController.h"

#include "engine/assets/Template.h"
#include "engine/reflect/Describe.h"
#include "match3/screens/helper/Character.h"

ENGINE_TYPE(NPCController, Component);

Ref<Character> NPCController::CreateSelectedNPC()
{
    // Until helpers can be chosen, it is always the first.
    Pending();
    const Ref<Character> helper = engine::Instantiate(engine::LoadTemplate<Character>("match3/helper/Chef"));
    helper->ZoomIn();
    return helper;
}
