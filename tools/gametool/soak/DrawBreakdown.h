#pragma once

#include <string>

namespace gametool {

/// Why the draw calls of a picture are as many as they are: what ends each batch, and which renderers and atlas
/// pages do it.
class DrawBreakdown {
public:
    /// Composes the screen as the display does, and takes note of every call that it starts.
    static DrawBreakdown OfScreen();

    int Calls() const { return calls; }
    /// One line of counts by cause, then one line for each renderer that starts calls, the busiest first.
    std::string Report() const;

private:
    int calls = 0;
    std::string report;
};

} // namespace gametool
