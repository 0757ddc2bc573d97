#pragma once

#include <stdexcept>

#include <fmt/core.h>

namespace gametool {

/// A wrong command or a failed expectation. It ends the run.
class Failure : public std::runtime_error {
public:
    template <class... Args>
    explicit Failure(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...))
    {
    }
};

} // namespace gametool
