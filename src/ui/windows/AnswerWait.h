#pragma once

/// The sign over every screen that the game waits for the server's answer to what the player asked, so that nothing
/// else is tapped meanwhile. It is a window of its own: the purchase's wait window tells the store, by showing, that
/// the player sits watching its payment. Several askers may hold it at once; it shows until the last lets go.
class AnswerWait {
public:
    static void Hold();
    static void Release();
    /// Whether it shows now.
    static bool Shows();
};
