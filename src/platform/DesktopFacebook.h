#pragma once

#include "platform/Facebook.h"
#include "platform/StandIn.h"
#include <map>

namespace platform {

/// The desktop stand-in: a made-up player with three friends. Its dialogs show nothing and end as `outcome` says. Its
/// access tokens are signed with the key in the data folder's `facebook.key`, which the local game server also reads:
/// that is how the server checks, as it would ask Facebook, that a token was given to the player it names.
class DesktopFacebook : public Facebook {
public:
    static constexpr char KeyFileName[] = "facebook.key";
    static constexpr double DialogSeconds = 0.8;

    /// The key that signs access tokens, made on first use.
    static std::string Key();
    /// The access token of a player: "desktop.", the player's id, "." and the signature of that id.
    static std::string TokenFor(const std::string& userId);

    void Initialize(std::function<void()> done) override;
    bool IsInitialized() const override { return initialized; }
    void ReportAppActivation() override {}

    bool IsLoggedIn() const override { return !UserId().empty(); }
    void LogIn(const std::vector<std::string>& readPermissions, Callback done) override;
    void LogOut() override;
    std::string UserId() const override;
    std::string AccessToken() const override { return IsLoggedIn() ? TokenFor(UserId()) : ""; }

    void Query(const std::string& graphPath, Callback done) override;
    void UseNativeDialogs() override {}
    void SendRequest(const AppRequest& request, Callback done) override;
    void Pay(const std::string& productUrl, const std::string& action, int quantity, Callback done) override;
    void LogInWithPublishPermissions(const std::vector<std::string>& permissions, Callback done) override;
    void SetShareDialogMode(ShareDialogMode mode) override { shareDialogMode = mode; }
    void ShareLink(const std::string& url, const std::string& title, const std::string& description,
                   const std::string& pictureUrl, Callback done) override;
    void Post(const std::string& graphPath, const GraphForm& form, Callback done) override;

    /// A picture posted to the player's photos.
    struct Photo {
        std::string message;
        GraphForm::File image;
    };

    /// `Fail` also fails the queries.
    Outcome outcome = Outcome::Succeed;
    /// Who the next login is.
    std::string playerId = "100000000000001";
    /// Answers that replace the made-up ones, by the path without its query.
    std::map<std::string, std::string> answers;
    std::vector<AppRequest> sentRequests;
    /// The product pages paid for, in order.
    std::vector<std::string> payments;
    ShareDialogMode shareDialogMode = ShareDialogMode::Automatic;
    /// The addresses shared, in order.
    std::vector<std::string> sharedLinks;
    std::vector<Photo> photos;

private:
    /// A dismissed dialog answers with `cancelled` where the service has words for it.
    void ShowDialog(std::function<std::string()> confirm, Callback done, std::string cancelled = {}) const;
    bool HasGranted(const std::string& permission) const;
    FacebookResult Answer(const std::string& path) const;

    bool initialized = false;
    std::vector<std::string> granted;
};

} // namespace platform
