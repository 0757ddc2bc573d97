#pragma once

/// A component that shows something in the player's language.
class ILocalize {
public:
    /// May be called more than once for one switch.
    virtual void OnLanguageSwitch() = 0;

protected:
    ~ILocalize() = default;
};
