#pragma once

#include "core/Basics.h"
#include "core/Pending.h"

/// The town screen's button with the picture of the current episode.
class AreaEpisodeImage : public Component {
public:
    /// Counted from 1.
    static int EpisodeIndex();

    void EnableClick(bool enabled);
    void SwitchEpisodeImage(int /*areaIndex*/) { Pending(); }
};
