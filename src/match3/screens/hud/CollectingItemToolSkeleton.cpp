/*
 * Plays the popup clip on the object and a skeleton animation on its art together. The skin name
 * is kept in a field, so a colour given once also holds for later calls to PlaySkeletonAnim.
 */
#include "match3/screens/hud/CollectingItemToolSkeleton.h"

#include "engine/animation/skeleton/Skeleton.h"
#include "engine/reflect/Describe.h"
#include "ui/animation/UIAnimationAssistant.h"

ENGINE_TYPE(CollectingItemToolSkeleton, FlyingItem);

void CollectingItemToolSkeleton::Describe(TypeBuilder<CollectingItemToolSkeleton>& type)
{
    ENGINE_FIELDS(type, skeletonAnimString, skeletonSkinString);
    ENGINE_REQUIRED(type, ArtSkeleton);
}

float CollectingItemToolSkeleton::PopupFromSlots(int color)
{
    const float seconds = Play(popupClip, popupPS);
    // Colour 3 selects the skin named "3". This has to precede PlaySkeletonAnim, which applies the
    // name.
    if (color != -1)
        skeletonSkinString = std::to_string(color);
    PlaySkeletonAnim();
    return seconds;
}

void CollectingItemToolSkeleton::PlaySkeletonAnim()
{
    // With no name the skeleton stays in its current skin.
    if (!skeletonSkinString.empty())
        ArtSkeleton->SetSkin(skeletonSkinString);
    UIAnimationAssistant::ShowSkeletonAnimationWithIndex(ArtSkeleton, {{skeletonAnimString}}, true);
}
