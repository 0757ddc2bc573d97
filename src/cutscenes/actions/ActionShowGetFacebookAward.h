#pragma once

/// The step of the welcome dialogue that hands over the coins for the first Facebook login.
class ActionShowGetFacebookAward {
public:
    /// Set while those coins are due.
    static inline bool ReadyShowAction = false;
};
