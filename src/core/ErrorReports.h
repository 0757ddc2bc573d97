#pragma once

#include "engine/base/Log.h"

#include <string>
#include <vector>

/// Collects the errors that are logged or reported while it lives, so that the start can name what went wrong.
class ErrorReports {
public:
    ErrorReports()
        : listener(engine::AddLogListener([this](engine::LogLevel level, const std::string& line) {
              if (level == engine::LogLevel::Error)
                  lines.push_back(line);
          }))
    {
    }
    ErrorReports(const ErrorReports&) = delete;
    ErrorReports& operator=(const ErrorReports&) = delete;
    ~ErrorReports() { engine::RemoveLogListener(listener); }

    const std::vector<std::string>& Lines() const { return lines; }

private:
    std::vector<std::string> lines;
    int listener;
};
