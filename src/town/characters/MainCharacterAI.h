#pragma once

#include "core/Basics.h"

namespace Passers {
class PassersData;
}

/// The idle behaviour of a town character: what it does while no story drives it.
class MainCharacterAI : public Component {
public:
    /// For a passer-by, the kind whose idle actions it draws.
    Asset<Passers::PassersData> passerData;
};
