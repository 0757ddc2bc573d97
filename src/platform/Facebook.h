#pragma once

#include "engine/data/Json.h"
#include "platform/Service.h"
#include <functional>

namespace engine {
class Sprite;
}

namespace platform {

/// The answer to a login, a graph query or an app request.
struct FacebookResult {
    /// Empty unless it failed.
    std::string error;
    int errorCode = 0;
    bool cancelled = false;
    /// That of a login holds the access token, and must stay out of the log.
    std::string rawResult;
    /// The answer to a picture query.
    std::shared_ptr<engine::Sprite> picture;

    /// Null when there is no readable answer.
    engine::Json Parsed() const { return engine::Json::TryParse(rawResult).value_or(engine::Json()); }
};

/// A message from the game to some of the player's friends.
struct AppRequest {
    enum class Action { Send, AskFor };

    std::string message;
    Action action = Action::Send;
    std::string objectId;
    std::vector<std::string> recipients;
    std::string data;
    std::string title;
};

/// The Facebook service. Every callback runs once, in a later frame.
class Facebook : public Service<Facebook> {
public:
    using Callback = std::function<void(const FacebookResult&)>;

    static std::unique_ptr<Facebook> MakeDefault();

    virtual void Initialize(std::function<void()> done) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ReportAppActivation() = 0;

    /// A login lasts from run to run.
    virtual bool IsLoggedIn() const = 0;
    virtual void LogIn(const std::vector<std::string>& readPermissions, Callback done) = 0;
    virtual void LogOut() = 0;
    /// Both are empty without a login.
    virtual std::string UserId() const = 0;
    virtual std::string AccessToken() const = 0;

    virtual void Query(const std::string& graphPath, Callback done) = 0;
    virtual void UseNativeDialogs() = 0;
    virtual void SendRequest(const AppRequest& request, Callback done) = 0;
    /// The canvas payment dialog for the product whose page is `productUrl`. A paid answer holds "payment_id" and
    /// "response" with the payment's "status".
    virtual void Pay(const std::string& productUrl, const std::string& action, int quantity, Callback done) = 0;
};

} // namespace platform
