/*
 * Picks the sprite once, at the start, so the icon then stays the same; the object must carry an
 * Image.
 */
#include "ui/widgets/UIRandomizeIcon.h"

#include "engine/data/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"

ENGINE_TYPE(UIRandomizeIcon, Component);

void UIRandomizeIcon::Describe(TypeBuilder<UIRandomizeIcon>& type)
{
    ENGINE_REQUIRED(type, sprites);
}

void UIRandomizeIcon::OnStart()
{
    GetComponent<engine::Image>()->SetSprite(engine::Random::Pick(sprites));
}
