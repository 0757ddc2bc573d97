#pragma once

#include "match3/blockers/countdown/CountdownBomb.h"

namespace Match3Engine {

/// A countdown chip that freezes the cells around it at zero.
class CountdownBombIcePack : public CountdownBomb {};

} // namespace Match3Engine
