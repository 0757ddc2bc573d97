#pragma once

/// A condition of a cutscene stage, evaluated on demand.
class ActionConditionBase {
public:
    virtual ~ActionConditionBase() = default;

    /// Evaluates the condition again.
    virtual void Update() {}
    /// Whether it held at the last `Update`.
    virtual bool GetState() const { return state; }

protected:
    bool state = false;
};
