/*
 * Collects session records, hands them to the storage as packs and posts those packs over HTTP. A
 * record is stamped and queued first, then the whole queue goes to the storage and is emptied.
 * When the storage builds its sends, it uses the sender here, and the reply comes back as a
 * Responce whose status decides whether the pack may be dropped.
 */
#include "analytics/legacy/BackofficeAnalytics.h"

#include "analytics/legacy/BackofficeConstants.h"
#include "analytics/legacy/SerializeHelper.h"
#include "engine/data/Json.h"
#include "engine/net/HttpRequest.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/Describe.h"

namespace Backoffice {

void EventInfo::Describe(engine::TypeBuilder<EventInfo>& type)
{
    ENGINE_FIELDS(type, event_name, status, client_ts, InvalidFields, ErrorMessage);
}

Responce::Responce(bool isRequestError, std::string text) : message(std::move(text))
{
    // Emptiness is tested before front() and back(), which need at least one character. The
    // brackets must be the outermost characters: "[]" gives OK with an empty info, while "[]"
    // followed by a newline stays ERROR.
    if (isRequestError || message.empty() || message.front() != '[' || message.back() != ']')
        return;
    const std::optional<engine::Json> array = engine::Json::TryParse(message);
    if (!array || !array->IsArray())
        return;
    status = Status::OK;
    // An element that does not parse as EventInfo is left out without touching the status, so info
    // can be shorter than the array.
    for (const engine::Json& item : array->Items())
        if (auto element = engine::TryParseJson<EventInfo>(item.Dump()))
            info.push_back(std::move(*element));
}

// The request and the callback are taken by value, so they live in the coroutine's own frame and
// the callback is still there after the wait.
Routine BackofficeSender::PostCoroutine(std::string request, std::function<void(const Responce&)> callback) const
{
    const engine::HttpRequest post =
        engine::HttpRequest::Post(url, std::move(request))
            .SetHeader(BackofficeConstants::AUTHORIZATION_HEADER, BackofficeConstants::BEARER + authorizationToken)
            .SetHeader(BackofficeConstants::ACCEPT_HEADER, BackofficeConstants::ACCEPT_VALUE)
            .SetHeader(BackofficeConstants::CONTENT_TYPE_HEADER, BackofficeConstants::CONTENT_TYPE_VALUE);
    co_await post.Send();
    const Responce answer(post.IsNetworkError(), post.Body());
    if (callback)
        callback(answer);
}

Analytics::Analytics() : storage(std::make_unique<MobileBackofficeStorage>())
{
    // With no stored session the id stays empty until UpdateSessionId brings a real one.
    if (const std::string last = storage->LastSessionId(); !last.empty())
        sessionId = last;
}

void Analytics::AddEvent(const std::string& session, EventParamsPtr eventParams)
{
    // The record must not be null. It is stamped before the log line is made, so the log shows the
    // session too, and it is moved into the queue last because the pointer is empty after that.
    eventParams->session_id = session;
    if (logEnabled)
        storage->SaveLog(SerializeHelper::ToJson(*eventParams));
    events.events.push_back(std::move(eventParams));
}

void Analytics::UpdateSessionId(const std::string& newSessionId)
{
    if (newSessionId.empty() || newSessionId == BackofficeConstants::UNAUTH)
        return;
    sessionId = newSessionId;
    SaveEvents();
}

void Analytics::SaveEvents()
{
    storage->SaveEvents(events, sessionId);
    events.events.clear();
}

} // namespace Backoffice
