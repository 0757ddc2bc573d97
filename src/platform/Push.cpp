/*
 * Keeps posted records under ids made here and withdraws them by address, with `outcome` deciding
 * how requests end. The id that `Post` answers with is the one `Delete` looks for in the address,
 * while the base class's `Delete` sends a web request.
 */
#include "platform/Push.h"

#include "engine/data/Files.h"
#include "engine/data/Strings.h"
#include "engine/net/HttpRequest.h"

namespace platform {

using namespace engine;

std::unique_ptr<Push> Push::MakeDefault()
{
    return std::make_unique<DesktopPush>();
}

void Push::Delete(const std::string& url, std::function<void(const std::string&)> onFailure)
{
    constexpr float TimeoutSeconds = 10;
    HttpRequest::Delete(url).SetTimeout(TimeoutSeconds).Send([onFailure](const HttpRequest& request) {
        if (request.Failed())
            onFailure(request.Error() + " " + request.Body());
    });
}

void DesktopPush::PromptForPermission(std::function<void(bool)> done)
{
    AnswerLater(std::bind_front(std::move(done), outcome == Outcome::Succeed));
}

void DesktopPush::RequestIds(std::function<void(const std::string&, const std::string&)> done)
{
    // A failure shows only in the empty token; the user id stays the same.
    AnswerLater(std::bind_front(std::move(done), "desktop", outcome == Outcome::Succeed ? "desktop-token" : ""));
}

void DesktopPush::Post(const Json& record, Callback onSuccess, Callback onFailure)
{
    if (outcome != Outcome::Succeed)
        return AnswerLater(std::bind_front(std::move(onFailure), Json::Object({{"errors", "refused"}})));
    // Counts accepted records only, from "push-1", and never goes back, so a withdrawn id isn't
    // reused.
    const std::string id = "push-" + std::to_string(++posted);
    scheduled[id] = record;
    AnswerLater(std::bind_front(std::move(onSuccess), Json::Object({{"id", id}})));
}

void DesktopPush::Delete(const std::string& url, std::function<void(const std::string&)> onFailure)
{
    // Without a '?', `find` gives `npos` and `substr` keeps the whole address.
    const std::string id = UnescapeUrl(Files::NameOf(url.substr(0, url.find('?'))));
    // `Fail` skips the erase, so the record stays. `Cancel` still withdraws, and success calls
    // nothing.
    if (outcome == Outcome::Fail || !scheduled.erase(id))
        AnswerLater(std::bind_front(std::move(onFailure), "no such notification"));
}

} // namespace platform
