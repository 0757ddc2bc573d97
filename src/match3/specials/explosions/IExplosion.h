#pragma once

#include "core/Basics.h"
#include "match3/board/Constants.h"

namespace Match3Engine {

class Bomb;

/// What a bomb runs when it goes off. Its routines keep it alive.
class IExplosion : public std::enable_shared_from_this<IExplosion> {
public:
    virtual ~IExplosion() = default;

    /// Schedules the hits around the bomb, and ends when the bomb may leave the board.
    virtual Routine Do(Ref<Bomb> context) = 0;
    /// The push of the neighbours that comes before.
    virtual Routine Impulse(Ref<Bomb> bomb) = 0;
    virtual Constants::MixExplosionType GetMixExplosionType() const = 0;
};

} // namespace Match3Engine
