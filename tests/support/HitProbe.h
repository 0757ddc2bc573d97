#pragma once

#include "engine/scene/Time.h"
#include "match3/board/Ability.h"
#include "match3/board/Position.h"

/// Lies on a cell and notes the frame of each explosion and each match that hits it.
class HitProbe : public Match3Engine::Ability {
public:
    struct Hit {
        Match3Engine::Position cell;
        std::int64_t frame;
    };
    static inline std::vector<Hit> hits, matches;

    bool OnExplode() override { return Note(hits); }
    bool OnMatch() override { return Note(matches); }
    int GetLayer() const override { return 0; }
    void SetLayer(int) override {}

private:
    bool Note(std::vector<Hit>& list) const
    {
        list.push_back({{X(), Y()}, engine::Time::FrameCount()});
        return false;
    }
};
