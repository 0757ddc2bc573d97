#pragma once

#include "engine/data/Json.h"
#include "platform/Service.h"
#include <functional>
#include <map>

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

/// A form posted to a graph path: text fields and files, each sent under its field name.
struct GraphForm {
    struct File {
        std::string name;
        std::string bytes;
        std::string contentType;
    };

    std::map<std::string, std::string> fields;
    std::map<std::string, File> files;
};

/// How the share dialog shows itself.
enum class ShareDialogMode { Automatic, Native, Web, Feed };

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
    /// A sent request answers with "request" and "to"; one that the player dismissed with "cancelled".
    virtual void SendRequest(const AppRequest& request, Callback done) = 0;

    /// Asks for the right to post for the player; a login that grants it answers like `LogIn`.
    virtual void LogInWithPublishPermissions(const std::vector<std::string>& permissions, Callback done) = 0;
    virtual void SetShareDialogMode(ShareDialogMode mode) = 0;
    /// The share dialog for a web address; a shared link answers with "postId".
    virtual void ShareLink(const std::string& url, const std::string& title, const std::string& description,
                           const std::string& pictureUrl, Callback done) = 0;
    /// Posts a form to a graph path, such as a picture to "me/photos"; that answers with "id" and "post_id".
    virtual void Post(const std::string& graphPath, const GraphForm& form, Callback done) = 0;
    /// The canvas payment dialog for the product whose page is `productUrl`. A paid answer holds "payment_id" and
    /// "response" with the payment's "status".
    virtual void Pay(const std::string& productUrl, const std::string& action, int quantity, Callback done) = 0;
};

} // namespace platform
