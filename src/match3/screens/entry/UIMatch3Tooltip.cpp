/*
 * Plays the animation while the component is enabled and, if randomSprite is set, redraws the chip
 * pictures on each enable.
 */
#include "match3/screens/entry/UIMatch3Tooltip.h"

#include "engine/animation/Animator.h"
#include "engine/data/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"

using namespace engine;

ENGINE_TYPE(UIMatch3Tooltip, Component);

void UIMatch3Tooltip::Describe(TypeBuilder<UIMatch3Tooltip>& type)
{
    ENGINE_FIELDS(type, animator, randomSprite, sprites, images, BombSprites, BombImage);
}

void UIMatch3Tooltip::OnEnable()
{
    if (animator)
        animator->Play(PLAY_ANIMATION);
    if (!randomSprite)
        return;
    // One sprite is drawn for all images, so the chips match each other. An empty list makes at()
    // throw.
    const Asset<Sprite>& sprite = sprites.at(Random::Range(0, static_cast<int>(sprites.size())));
    for (const Ref<Image>& image : images)
        image->SetSprite(sprite);
    BombImage->SetSprite(BombSprites);
}

void UIMatch3Tooltip::OnDisable()
{
    if (animator)
        animator->Stop();
}
