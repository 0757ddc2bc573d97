#pragma once

#include "match3/board/Position.h"
#include "match3/elements/ChipElement.h"

namespace engine {
class Skeleton;
} // namespace engine

namespace Match3Engine {

/// A roll that any hit sets off: it lays jam along its row and its column, as far as the nearest block or wall.
class JamRoll : public ChipElement {
public:
    /// The kinds and directions of `PlayRollAnimation`.
    enum Anim : int { Open, HMove, HEnding, VMove, VEnding = 5 };
    enum Part : int { Centre, LeftEnd, RightEnd, UpEnd, DownEnd };

    static void Describe(TypeBuilder<JamRoll>& type);

    Routine DestroyChipFunction();
    void PlayRollAnimation(int kind, int direction);
    void PlayRollEndingLeft() { PlayRollAnimation(HEnding, LeftEnd); }
    void PlayRollEndingRight() { PlayRollAnimation(HEnding, RightEnd); }
    void PlayRollEndingUp() { PlayRollAnimation(VEnding, UpEnd); }
    void PlayRollEndingDown() { PlayRollAnimation(VEnding, DownEnd); }

    void OnCreate() override;

private:
    Ref<engine::Skeleton> SkeletonOf(int direction) const;
    Routine RollOut(Position centre);

    Ref<engine::Skeleton> rollArt, rollArtLeft, rollArtRight, rollArtUp, rollArtDown;
};

} // namespace Match3Engine
