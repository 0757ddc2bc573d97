#pragma once

#include "platform/Service.h"

#include <functional>
#include <string>

namespace platform {

/// Tells where the device's address on the network lies.
class MapService : public Service<MapService> {
public:
    using Callback = std::function<void(const std::string& json)>;

    static std::unique_ptr<MapService> MakeDefault();

    /// A failed query doesn't call back.
    virtual void LocateAddress(Callback callback) = 0;
};

/// The desktop stand-in, which asks nobody.
class DesktopMapService : public MapService {
public:
    void LocateAddress(Callback callback) override;

    /// Empty makes the query fail.
    std::string answer = R"({"address": "XX|None", "content": {"address_detail": {"city": "Orvandel"}}, "status": 0})";
};

/// A map service on the web. The access key is a secret of the build.
class WebMapService : public MapService {
public:
    WebMapService(std::string baseUrl, std::string accessKey)
        : baseUrl(std::move(baseUrl)), accessKey(std::move(accessKey))
    {
    }

    void LocateAddress(Callback callback) override;

private:
    std::string baseUrl;
    std::string accessKey;
};

} // namespace platform
