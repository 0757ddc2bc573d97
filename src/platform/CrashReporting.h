#pragma once

#include "platform/Service.h"
#include "platform/StandIn.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

/// The service that collects crash reports. It checks what it needs of the device before it can start.
class CrashReporting : public Service<CrashReporting> {
public:
    static std::unique_ptr<CrashReporting> MakeDefault();

    /// Checks, and mends where it can, what the service needs; answers later with "available" or what is missing.
    virtual void CheckAndFixDependencies(std::function<void(const std::string& status)> done) = 0;
    /// Brings the service up; only after a check that answered "available".
    virtual void StartDefaultInstance() = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void Report(const std::string& report) = 0;
};

/// Keeps the reports and the user id for tests to read; uploads nothing. `outcome` decides the check's answer:
/// "available", "unavailable" or, when cancelled, no answer at all.
class DesktopCrashReporting : public CrashReporting {
public:
    void CheckAndFixDependencies(std::function<void(const std::string& status)> done) override;
    void StartDefaultInstance() override { started = true; }
    void SetUserId(const std::string& id) override { userId = id; }
    void Report(const std::string& report) override { reports.push_back(report); }

    Outcome outcome = Outcome::Succeed;
    bool started = false;
    std::string userId;
    std::vector<std::string> reports;
};

} // namespace platform
