#pragma once

namespace Match3Engine {

/// The tutorial step that has the player make a certain match.
class FUEMatchSlotsAction {
public:
    /// No hint is shown meanwhile.
    static inline bool showingMatch = false;
};

} // namespace Match3Engine
