/*
 * Plays the removal clips of a box from two parallel lists, with clip names built from the number
 * of ribbons. Each ribbon plays once and then has its flag cleared, while the knot and the box
 * have no flag and play on every call.
 */
#include "match3/blockers/multicell/MultiBlockSkeletonContainer.h"

#include "engine/animation/skeleton/Skeleton.h"
#include "engine/reflect/Describe.h"
#include "match3/blockers/shared/ElementKit.h"

using namespace engine;

namespace Match3Engine {

ENGINE_TYPE(MultiBlockSkeletonContainer, Component);

void MultiBlockSkeletonContainer::Describe(TypeBuilder<MultiBlockSkeletonContainer>& type)
{
    ENGINE_FIELDS(type, cornerSkeletons, ribbonOfColor);
    ENGINE_METHODS(type, PlaySkeletonAnim, PlayDotDisappear, PlayExplodeAnim);
}

void MultiBlockSkeletonContainer::PlaySkeletonAnim(int ribbonColor)
{
    Log("ribbonColor = {}", ribbonColor);
    if (ribbonColor < 0 || ribbonColor >= std::ssize(ribbonOfColor))
        return;
    // The flag is cleared below before the clip starts, so a repeated call for the same colour is
    // only logged.
    if (!ribbonOfColor[ribbonColor])
        return Log("ribbon {} has already played", ribbonColor);
    ribbonOfColor[ribbonColor] = false;
    // With 4 ribbons, colour 2 plays "4_2_eliminate". The list's size is part of the name, so
    // entries are set to false and never removed.
    const std::string name = fmt::format("{}_{}_eliminate", ribbonOfColor.size(), ribbonColor);
    Log("{}", name);
    ElementKit::PlaySkeleton(cornerSkeletons.at(ribbonColor), name);
}

void MultiBlockSkeletonContainer::PlayDotDisappear() const
{
    // The knot's skeleton follows the ribbons: with 4 of them it is index 4, and the box's is 5. A
    // list without those two extra entries makes `at` throw.
    const size_t ribbons = ribbonOfColor.size();
    ElementKit::PlaySkeleton(cornerSkeletons.at(ribbons), fmt::format("{}_6_eliminate", ribbons));
}

void MultiBlockSkeletonContainer::PlayExplodeAnim() const
{
    const size_t ribbons = ribbonOfColor.size();
    ElementKit::PlaySkeleton(cornerSkeletons.at(ribbons + 1), fmt::format("{}_box_blast", ribbons));
}

} // namespace Match3Engine
