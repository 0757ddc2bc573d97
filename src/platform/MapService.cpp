/*
 * Gives the address lookup's answer from a fixed text or a web request; a failure is silent, so
 * callers can't wait for the callback.
 */
#include "platform/MapService.h"

#include "engine/net/HttpRequest.h"

namespace platform {

std::unique_ptr<MapService> MapService::MakeDefault()
{
    return std::make_unique<DesktopMapService>();
}

void DesktopMapService::LocateAddress(Callback callback)
{
    // Here the callback runs before this method returns.
    if (!answer.empty())
        callback(answer);
}

void WebMapService::LocateAddress(Callback callback)
{
    engine::HttpRequest::Get(baseUrl + "location/ip?ak=" + accessKey + "&coor=bd09ll")
        .Send([callback](const engine::HttpRequest& done) {
            if (!done.Failed())
                callback(done.Body());
        });
}

} // namespace platform
