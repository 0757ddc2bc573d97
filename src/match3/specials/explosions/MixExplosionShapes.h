#pragma once

// The shapes that combined bombs blow into the board. "F" marks those that a fish carries, "X" both diagonals.

#include "match3/specials/explosions/MixExplosion.h"

namespace Match3Engine {

/// Row and column. It also pushes the chips beside them away.
struct MixExplosion_H_V : MixExplosion {
    MixExplosion_H_V();

    Routine Impulse(Ref<Bomb> bomb) override;
    static const Constants::Shape& GetExplosionMapHV();
};

// clang-format off
struct MixExplosion_F_H : MixExplosion { MixExplosion_F_H(); };
struct MixExplosion_F_V : MixExplosion { MixExplosion_F_V(); };
struct MixExplosion_F_Square : MixExplosion { MixExplosion_F_Square(); };
struct MixExplosion_3H_3V : MixExplosion { MixExplosion_3H_3V(); };
struct MixExplosion_Square4_Square4 : MixExplosion { MixExplosion_Square4_Square4(); };
struct MixExplosion_3H : MixExplosion { MixExplosion_3H(); };
struct MixExplosion_3V : MixExplosion { MixExplosion_3V(); };
struct MixExplosion_5x5 : MixExplosion { MixExplosion_5x5(); };
struct MixExplosion_9x9 : MixExplosion { MixExplosion_9x9(); };
struct MixExplosion_X : MixExplosion { MixExplosion_X(); };
struct MixExplosion_X_mini : MixExplosion { MixExplosion_X_mini(); };
struct MixExplosion_X_Hor : MixExplosion { MixExplosion_X_Hor(); };
struct MixExplosion_X_Ver : MixExplosion { MixExplosion_X_Ver(); };
struct MixExplosion_X_H_V : MixExplosion { MixExplosion_X_H_V(); };
struct MixExplosion_X_H_V_Square4 : MixExplosion { MixExplosion_X_H_V_Square4(); };
// clang-format on

} // namespace Match3Engine
