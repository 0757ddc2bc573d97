#pragma once

#include "core/Basics.h"

namespace Match3Engine {

struct FieldData;

/// The rules of one optional mechanic of a level. A kind calls the base `Initialize` and `ResetAll` from its own, and
/// starts its `MainRoutine` itself. The level is not won until every one is complete.
class LevelMiniLogic : public Component {
public:
    virtual bool IsPlaying() const { return _playing; }
    virtual bool IsComplete() const { return _complete; }
    virtual bool IsFailed() const { return _failed; }
    virtual void SetIsFailed(bool value) { _failed = value; }
    virtual bool IsFinished() const { return _finished; }

    virtual void Initialize(const FieldData& fieldData);
    virtual void ResetAll();
    virtual Routine MainRoutine();

protected:
    bool _playing = true;
    bool _complete = false;
    bool _failed = false;
    bool _finished = false;
};

} // namespace Match3Engine
