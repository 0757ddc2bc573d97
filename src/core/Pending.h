#pragma once

/// Marks the body of an operation whose feature is not built yet. Such a body answers as the feature does while it is
/// closed and always calls its callbacks. Searching the sources for calls of this function lists what is left.
inline void Pending() {}
