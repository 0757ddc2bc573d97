#pragma once

#include "platform/Service.h"

#include <string>

namespace platform {

/// The service that ties an install to the campaign that brought it.
class Attribution : public Service<Attribution> {
public:
    static std::unique_ptr<Attribution> MakeDefault();

    /// Begins to report this install under the game's token; a sandbox keeps the reports apart from real ones.
    /// Later calls are ignored.
    virtual void Start(const std::string& appToken, bool sandbox) = 0;
    virtual bool IsStarted() const = 0;

    /// The service's id of this install, the same in every run.
    virtual std::string InstallId() = 0;
    virtual void SetReferrer(const std::string& referrer) = 0;
};

} // namespace platform
