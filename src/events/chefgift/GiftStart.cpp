/*
 * Draws the display anew on every frame from one static level. `ToLevel` can thus be called before
 * a display exists, and each enabled one follows at its next update.
 */
#include "events/chefgift/GiftStart.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"
#include "events/chefgift/ChefGiftViews.h"

using namespace engine;

ENGINE_TYPE(GiftStart, Component);

void GiftStart::Describe(TypeBuilder<GiftStart>& type)
{
    ENGINE_REQUIRED(type, progresstext, progress);
    ENGINE_FIELDS(type, icon);
}

void GiftStart::ToLevel(int value)
{
    // Only the top is capped: a streak of 5 shows as 3.
    level = std::min(value, ChefGiftViews::MaxLevel);
}

void GiftStart::Update()
{
    // With this short time the alpha is set directly and no tween starts.
    ChefGiftViews::FadeFill(*progress, ChefGiftViews::SwapSeconds);
    progress->SetValue(static_cast<float>(level));
    progresstext->SetText(ChefGiftViews::LevelText(level));
    // Each level's dish replaces the others, so that two never overlap.
    ChefGiftViews::ShowOnly(icon, level);
}
