#pragma once

#include <memory>

namespace platform {

/// Base of a phone service's interface: holds the implementation in use. The interface provides
/// `static std::unique_ptr<Interface> MakeDefault()`, which makes its desktop stand-in.
template <class Interface>
class Service {
public:
    virtual ~Service() = default;

    static Interface& Current()
    {
        if (!current)
            current = Interface::MakeDefault();
        return *current;
    }

    /// Puts another implementation in place, for a port or a test.
    template <class Implementation, class... Args>
    static Implementation& Use(Args&&... args)
    {
        current = std::make_unique<Implementation>(std::forward<Args>(args)...);
        return static_cast<Implementation&>(*current);
    }

private:
    static inline std::unique_ptr<Interface> current;
};

} // namespace platform
