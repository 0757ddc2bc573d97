#include "devtools/bot/Bot.h"

#include "core/Pending.h"
#include "engine/reflect/Describe.h"

ENGINE_TYPE(Bot, Component);

void Bot::UpdateBotText()
{
    Pending();
}
