#pragma once

/// One step of a stage: going somewhere, playing an animation, showing a bubble ...
class ActionBase {
public:
    enum class State { Waiting, Running, Finished };

    virtual ~ActionBase() = default;

    virtual void Start() { state = State::Running; }
    /// One frame of its work.
    virtual void Update() {}
    /// Ends it where it stands.
    virtual void Stop() { state = State::Finished; }
    /// Ends it as though it had run to its end.
    virtual void ForceFinish() { state = State::Finished; }

    State GetState() const { return state; }
    void ResetState() { state = State::Waiting; }
    bool IsFinished() const { return state == State::Finished; }
    bool IsRunning() const { return state == State::Running; }

protected:
    State state = State::Waiting;
};
