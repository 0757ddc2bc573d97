#pragma once

#include "core/Basics.h"
#include "engine/assets/Template.h"

namespace Match3Engine {

/// Paints the art of the special chips and their effects while the level opens, at every size at which they can show
/// it. Art is otherwise painted when it first shows at a size, and a glow that grows over the whole board would stall
/// the frames of the first combo that uses it.
class EffectArt {
public:
    /// The templates that specials and combos show on the board.
    static std::vector<Ref<SceneObject>> Templates();
    /// Their files and the templates named in them, none of them built yet.
    static std::vector<Asset<engine::Template>> Sources();
    /// Paints what the templates show, seen with `pixelsPerUnit` screen pixels to a unit at the board's closest.
    static void Prepare(const std::vector<Ref<SceneObject>>& templates, float pixelsPerUnit);
    /// Builds and prepares the board's templates, one a frame, when the level is drawn at all. The level opens
    /// meanwhile: its board takes no input before the loading screen has gone and the camera has come down to it, long
    /// after.
    static Routine PrepareForBoard();

    /// Off while nothing is drawn; on when a window opens or a tool draws the level.
    static bool enabled;
};

} // namespace Match3Engine
