/*
 * Describes the fields of the art assets to the engine, and finds a simple chip's sprite by plan
 * and colour. The six Resource types are also registered with ENGINE_TYPE; the sheet types and
 * SpriteResource are plain structs with a Describe of their own.
 */
#include "match3/elements/chips/ChipArtResources.h"

#include "engine/graphics/Material.h"
#include "engine/reflect/Describe.h"

namespace Match3Engine {

ENGINE_TYPE(SimpleChipResources, engine::Resource);
ENGINE_TYPE(ColorBallResource, engine::Resource);
ENGINE_TYPE(ColoredItemResource, engine::Resource);
ENGINE_TYPE(ColorBottleResource, engine::Resource);
ENGINE_TYPE(DragonRocketResource, engine::Resource);
ENGINE_TYPE(ToyBoxResources, engine::Resource);

void SimpleChipResourceSheet::Describe(TypeBuilder<SimpleChipResourceSheet>& type)
{
    ENGINE_FIELDS(type, plan, sprites);
}

void SimpleChipResources::Describe(TypeBuilder<SimpleChipResources>& type)
{
    // Each element is a SimpleChipResourceSheet, which has its own Describe above.
    ENGINE_FIELDS(type, chipSpriteByIdAndPlan);
}

void ColorBallResource::Describe(TypeBuilder<ColorBallResource>& type)
{
    ENGINE_FIELDS(type, sprites);
}

void ColoredItemResource::Describe(TypeBuilder<ColoredItemResource>& type)
{
    ENGINE_FIELDS(type, m_Sprites);
}

void ColorBottleResource::Describe(TypeBuilder<ColorBottleResource>& type)
{
    ENGINE_FIELDS(type, liquid, liquidTop, bottleTop, bottleLabel);
}

void DragonRocketResource::Describe(TypeBuilder<DragonRocketResource>& type)
{
    ENGINE_FIELDS(type, sprites);
}

void ToyBoxResources::Describe(TypeBuilder<ToyBoxResources>& type)
{
    ENGINE_FIELDS(type, boxByLevel);
}

void SpriteResource::Describe(TypeBuilder<SpriteResource>& type)
{
    ENGINE_FIELDS(type, direction, sprite);
}

void SpriteResourceSheet::Describe(TypeBuilder<SpriteResourceSheet>& type)
{
    ENGINE_FIELDS(type, direction, sprites);
}

void MaterialResourceSheet::Describe(TypeBuilder<MaterialResourceSheet>& type)
{
    ENGINE_FIELDS(type, direction, materials);
}

Asset<engine::Sprite> SimpleChipResources::GetChipByIdAndPlan(SimpleChipPlan plan, int color) const
{
    // The first sheet with the plan wins if several share it.
    const auto sheet = std::ranges::find(chipSpriteByIdAndPlan, plan, &SimpleChipResourceSheet::plan);
    // Tested here because GetSprite throws on a bad index: colour 6 in a sheet of six sprites
    // gives null, and SimpleChip then keeps the sprite it has.
    if (sheet == chipSpriteByIdAndPlan.end() || color < 0 || color >= std::ssize(sheet->sprites))
        return nullptr;
    return sheet->GetSprite(color);
}

} // namespace Match3Engine
