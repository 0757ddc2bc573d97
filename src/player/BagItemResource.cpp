/*
 * Describes the bag's icon list for reflection and finds icons in it by id.
 */
#include "player/BagItemResource.h"

#include "engine/graphics/Sprite.h"
#include "engine/reflect/Describe.h"

ENGINE_TYPE(BagItemResource, engine::Resource);

void BagItemResource::BagData::Describe(engine::TypeBuilder<BagData>& type)
{
    ENGINE_FIELDS(type, id, icon);
}

void BagItemResource::Describe(engine::TypeBuilder<BagItemResource>& type)
{
    ENGINE_FIELDS(type, bagData);
}

Asset<engine::Sprite> BagItemResource::GetSpriteByID(int id) const
{
    // Where an id is repeated the first entry wins; an unknown id gives a null icon.
    const auto found = std::ranges::find(bagData, id, &BagData::id);
    return found != bagData.end() ? found->icon : nullptr;
}
