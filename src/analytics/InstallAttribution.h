#pragma once

#include "core/Basics.h"

/// Starts the install-attribution service when it is switched on. The start-up switches it on once it has decided
/// between the login and the offline road, so that the service never delays the first screen.
class InstallAttribution : public engine::Component {
public:
    static void Describe(TypeBuilder<InstallAttribution>& type);

    void OnEnable() override;

private:
    /// The game's token with the service.
    std::string appToken;
    bool sandbox = false;
};
