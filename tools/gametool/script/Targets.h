// How scripts name things on the screen.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace gametool {

/// A text that the player can read now.
struct VisibleText {
    engine::Ref<engine::SceneObject> object;
    /// Without its tags.
    std::string words;
};

std::vector<VisibleText> VisibleTexts();

/// The objects that match "Name", "Ancestor/Name", "Name[2]" or "text:Words", in tree order.
std::vector<engine::Ref<engine::SceneObject>> FindObjects(const std::string& pattern,
                                                          engine::Inactive inactive = engine::Inactive::Skip);
/// The first active match, else the first inactive one; throws without any.
engine::Ref<engine::SceneObject> RequireObject(const std::string& pattern);

/// Whether a finger on its middle would land on it, and it is not faded out or shrunk to nothing. The layout must be
/// up to date.
bool IsTouchable(engine::Ref<engine::SceneObject> object);
/// Why a finger would not land on it, as "is covered by PATH"; empty when it would.
std::string WhyUntouchable(engine::Ref<engine::SceneObject> object);

/// Whether neither it nor an ancestor is faded out, shrunk to nothing or on a disabled canvas.
bool IsShown(engine::Ref<engine::SceneObject> object);

/// The screen point of the object's middle.
engine::Vec2 MiddleOf(const engine::SceneObject& object);

enum class Reach { Touchable, Anywhere };

/// The screen point that "X,Y" or "X%,Y%" names, or the middle of a matching object. Like a person, it waits for an
/// object to appear and, if asked, until a finger would land on it; it throws when that takes too long.
engine::Vec2 Locate(const std::string& target, Reach reach);

} // namespace gametool
