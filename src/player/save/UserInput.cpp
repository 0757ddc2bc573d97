/*
 * Lists the key and the typed name as saved fields.
 */
#include "player/save/UserInput.h"

#include "engine/reflect/Describe.h"

void UserInput::Describe(engine::TypeBuilder<UserInput>& type)
{
    ENGINE_FIELDS(type, key, name);
}
