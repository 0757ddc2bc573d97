#pragma once

#include "engine/base/Event.h"

/// Base of what the game's events tell their listeners.
struct GameEventArgs {};

template <class Args>
using GameEventDelegate = engine::Event<const Args&>;

/// A value before and after a change.
template <class T>
struct ValueChangedArgs : GameEventArgs {
    T Old{};
    T New{};
};
