/*
 * Sets up a ball that reacts to one colour, which Initialize reads from the cell. DoMatchNear
 * compares that colour with the id of the match before it calls Collect, while an explosion
 * reaches Collect without the test.
 */
#include "match3/elements/items/ColorBall.h"

#include "content/ResourceManager.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/reflect/Describe.h"
#include "match3/blockers/shared/ElementKit.h"
#include "match3/board/Constants.h"
#include "match3/board/chips/Chip.h"
#include "match3/elements/chips/ChipArtResources.h"
#include "match3/input/IHandlerVisitor.h"
#include "match3/level/records/CellData.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(ColorBall, Chip);

void ColorBall::Describe(TypeBuilder<ColorBall>& type)
{
    ENGINE_REQUIRED(type, bodyRenderer);
}

void ColorBall::Initialize(const CellData& cell)
{
    targetReactionColor = cell.colorBallColor;
    const auto art = ResourceManager::GetResource<ColorBallResource>(Constants::PATH_TO_COLORBALL_BUILD_SETTINGS);
    // The colour number doubles as the sprite's index.
    bodyRenderer->sprite = ElementKit::ArtAt(art->sprites, targetReactionColor);
}

bool ColorBall::DoClick(IHandlerVisitor& visitor)
{
    visitor.OnClick(Ref(this));
    return true;
}

} // namespace Match3Engine
