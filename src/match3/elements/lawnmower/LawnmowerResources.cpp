/*
 * Finds mower art in two steps: SheetFor picks the sheet for a direction, then the colour picks an
 * entry in it. Shadows skip the second step.
 */
#include "match3/elements/lawnmower/LawnmowerResources.h"

#include "engine/graphics/Material.h"
#include "engine/reflect/Describe.h"
#include "match3/blockers/shared/ElementKit.h"

using namespace engine;

namespace Match3Engine {

namespace {

// Works for any sheet type with a direction member. The first match wins, and the pointer is into
// the given list, so it must not outlive a change to that list.
template <class Sheet>
const Sheet* SheetFor(const std::vector<Sheet>& sheets, MoveDirection direction)
{
    const auto found = std::ranges::find(sheets, LawnmowerResources::ToSpriteDirection(direction), &Sheet::direction);
    return found == sheets.end() ? nullptr : &*found;
}

} // namespace

ENGINE_TYPE(LawnmowerResources, Resource);

void LawnmowerResources::Describe(TypeBuilder<LawnmowerResources>& type)
{
    ENGINE_FIELDS(type, body, fork, forklink, forklink2, wheel, liquid, liquidBot, glass, liquidMat, shadow_fork,
                  shadow_forklink, shadow_body);
}

SpriteDirection LawnmowerResources::ToSpriteDirection(MoveDirection direction)
{
    switch (direction) {
    case MoveDirection::Down: return SpriteDirection::Down;
    case MoveDirection::Up: return SpriteDirection::Up;
    case MoveDirection::Left:
    case MoveDirection::Right: return SpriteDirection::Left;
    }
    // Reached only by a value outside the enum's four directions. SheetFor lets this through, so
    // such a value throws, while a missing sheet gives null.
    throw std::out_of_range("a lawnmower faces one of four directions");
}

LawnmowerResources::Art LawnmowerResources::Pick(const std::vector<SpriteResourceSheet>& sheets,
                                                 MoveDirection direction, int color)
{
    const auto* sheet = SheetFor(sheets, direction);
    return sheet ? ElementKit::ArtAt(sheet->sprites, color) : nullptr;
}

LawnmowerResources::Art LawnmowerResources::Pick(const std::vector<SpriteResource>& sheets, MoveDirection direction)
{
    const auto* sheet = SheetFor(sheets, direction);
    return sheet ? sheet->GetSprite() : nullptr;
}

// Repeats the steps of Pick, because these sheets keep materials instead of sprites.
Asset<Material> LawnmowerResources::GetLiquidMat(MoveDirection direction, int color) const
{
    const auto* sheet = SheetFor(liquidMat, direction);
    return sheet ? ElementKit::ArtAt(sheet->materials, color) : nullptr;
}

} // namespace Match3Engine
