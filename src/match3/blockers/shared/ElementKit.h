#pragma once

#include "match3/board/chips/CollectItemData.h"
#include <algorithm>

namespace engine {
class Skeleton;
}

namespace Match3Engine {

class CollectLevelLogic;
class Slot;

/// The small steps that nearly every board element takes. Each is harmless without a level logic or a HUD.
namespace ElementKit {

/// A goal record for an element where it stands; the rest is filled in by name:
/// `Collect(*this, {.id = ChipType::Stone, .simple = true})`. True when a goal took it.
bool Collect(const Component& element, CollectItemData data);
/// Hands the record over as it is.
bool Collect(const CollectItemData& data);
/// The level logic, when it is of the collecting kind.
Ref<CollectLevelLogic> GoalLogic();
bool IsLevelFinished();

void ShowScore(Vec3 position, int color, int score);
void PlaySound(const std::string& key);
/// A pooled effect at the element.
void ShowEffect(const Component& element, const std::string& group);
/// Plays one animation, starting from the set-up pose.
void PlaySkeleton(Ref<engine::Skeleton> skeleton, const std::string& animation, bool loop = false);

/// The entry of an art list that is nearest to an index from level data.
template <class T>
T ArtAt(const std::vector<T>& art, int index)
{
    return art.empty() ? T() : art[std::clamp(index, 0, static_cast<int>(art.size()) - 1)];
}

/// Drives a vehicle straight onto a cell, in units a second.
Routine DriveTo(Ref<SceneObject> vehicle, Ref<Slot> target, float speed);
/// A vehicle takes the block, lock, chip and grass off a cell and explodes it, each hit in a board event of its own.
void RunOver(Ref<Slot> cell);

} // namespace ElementKit

} // namespace Match3Engine
