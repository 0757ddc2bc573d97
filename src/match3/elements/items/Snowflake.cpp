/*
 * Announces the snowflake's creation and removal, and supplies the sound and effect for its
 * collection and crushing. The hits that trigger collection are handled in the header and the base
 * class.
 */
#include "match3/elements/items/Snowflake.h"

#include "engine/reflect/Describe.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/Constants.h"
#include "match3/board/chips/Chip.h"
#include "match3/elements/CellKit.h"
#include "match3/input/IHandlerVisitor.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(Snowflake, Chip);

// Leaves the response to the visitor, and counts the click as handled either way.
bool Snowflake::DoClick(IHandlerVisitor& visitor)
{
    visitor.OnClick(Ref(this));
    return true;
}

void Snowflake::OnCreate()
{
    Chip::OnCreate();
    CellKit::AnnounceCreated(this);
}

void Snowflake::OnDestroy()
{
    Chip::OnDestroy();
    CellKit::AnnounceDestroyed(this);
}

void Snowflake::PlayCollected()
{
    ElementKit::PlaySound(Constants::JAM_BOTTOM_SOUND);
}

void Snowflake::PlayCrushed()
{
    ElementKit::ShowEffect(*this, Constants::SNOWFLAKE_CRUSH_EFFECT);
}

} // namespace Match3Engine
