/*
 * Imitates Facebook login, queries, requests, payments and posts without a connection. Actions
 * with a dialog go through ShowDialog, which after a delay turns `outcome` into a result; Query
 * and Post skip the dialog and answer through AnswerLater. The login lives in KeyValueStore rather
 * than in the object, so UserId, IsLoggedIn and AccessToken all follow from one stored id.
 * `granted` links the two login methods with Post and the permissions query.
 */
#include "platform/DesktopFacebook.h"

#include "engine/base/Folders.h"
#include "engine/data/Crypto.h"
#include "engine/data/Files.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Strings.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Frame.h"
#include "platform/StandInNotice.h"
#include <algorithm>

namespace platform {

using namespace engine;

namespace {

// A login is found again only under this exact key, so renaming it logs the player out.
constexpr char LoginKey[] = "DesktopFacebook.UserId";

Json Person(const std::string& id, const char* firstName, const char* lastName)
{
    const Json picture = Json::Object({{"url", ""}, {"is_silhouette", true}});
    return Json::Object({{"id", id},
                         {"first_name", firstName},
                         {"last_name", lastName},
                         {"picture", Json::Object({{"data", picture}})}});
}

// The total does not follow from the list: it says 250 while three friends are given.
Json Friends()
{
    const Json list =
        Json::Array({Person("100000000000101", "Mira", "Holt"), Person("100000000000102", "Tobin", "Reed"),
                     Person("100000000000103", "Sunniva", "Lark")});
    return Json::Object({{"data", list}, {"summary", Json::Object({{"total_count", 250}})}});
}

Json Permissions(const std::vector<std::string>& granted)
{
    Json list = Json::Array();
    for (const std::string& name : granted)
        list.Add(Json::Object({{"permission", name}, {"status", "granted"}}));
    return Json::Object({{"data", list}});
}

} // namespace

std::unique_ptr<Facebook> Facebook::MakeDefault()
{
    return std::make_unique<DesktopFacebook>();
}

// The 32 random bytes are stored as 64 hex digits, and that text itself, not the decoded bytes, is
// the signing key. If the file is deleted, the next call makes a new key and earlier tokens stop
// matching.
std::string DesktopFacebook::Key()
{
    const std::string path = DataFolder() + "/" + KeyFileName;
    if (!Files::Exists(path))
        Files::Write(path, ToHex(SecureRandomBytes(32)), FileAccess::OwnerOnly).OrThrow();
    return Files::Read(path).value_or("");
}

// The token depends only on the id and the key, so the same player gets the same token at each
// login, and it can be checked by computing it again.
std::string DesktopFacebook::TokenFor(const std::string& userId)
{
    return "desktop." + userId + "." + ToHex(HmacSha1("facebook|" + userId, Key()));
}

// `done` is called even when initialization fails, so the caller learns the result from
// IsInitialized. Cancel counts as success here.
void DesktopFacebook::Initialize(std::function<void()> done)
{
    initialized = outcome != Outcome::Fail;
    AnswerLater(std::move(done));
}

// Replaces the whole list of granted permissions, whereas LogInWithPublishPermissions adds to it.
void DesktopFacebook::LogIn(const std::vector<std::string>& readPermissions, Callback done)
{
    initialized = true;
    granted = readPermissions;
    // The id is fixed when the dialog opens, so changing `playerId` meanwhile affects only the
    // next login. It must be stored before the token is requested, because AccessToken reads it
    // back from the store.
    const auto confirm = [id = playerId] {
        KeyValueStore::SetString(LoginKey, id);
        KeyValueStore::Save();
        return Json::Object({{"user_id", id}, {"access_token", Current().AccessToken()}}).Dump();
    };
    ShowDialog(confirm, std::move(done));
}

void DesktopFacebook::LogOut()
{
    KeyValueStore::DeleteKey(LoginKey);
    KeyValueStore::Save();
}

std::string DesktopFacebook::UserId() const
{
    return KeyValueStore::GetString(LoginKey);
}

void DesktopFacebook::Query(const std::string& graphPath, Callback done)
{
    // The answer is worked out now, from the present outcome and login, and only its delivery
    // waits. The query is cut off first, so "/me?fields=id" is looked up as "/me".
    AnswerLater(std::bind_front(std::move(done), Answer(graphPath.substr(0, graphPath.find('?')))));
}

void DesktopFacebook::SendRequest(const AppRequest& request, Callback done)
{
    // The request is recorded at once, not when the dialog closes, so that the count can serve as
    // its id: the first request is "1".
    if (outcome == Outcome::Succeed)
        sentRequests.push_back(request);
    const Json answer = Json::Object({{"request", std::to_string(sentRequests.size())},
                                      {"to", Json::Array({request.recipients.begin(), request.recipients.end()})}});
    ShowDialog([answer] { return answer.Dump(); }, std::move(done), Json::Object({{"cancelled", true}}).Dump());
}

void DesktopFacebook::Pay(const std::string& productUrl, const std::string& action, int quantity, Callback done)
{
    // Runs only if the dialog succeeds, so a cancelled or failed payment leaves no entry. The new
    // entry is counted in the id, which makes the first one 990000000000001.
    const auto confirm = [this, productUrl, action, quantity] {
        payments.push_back(productUrl);
        const std::string id = std::to_string(990000000000000 + payments.size());
        const Json response = Json::Object({{"payment_id", id},
                                            {"status", "completed"},
                                            {"quantity", quantity},
                                            {"action", action},
                                            {"product", productUrl}});
        return Json::Object({{"payment_id", id}, {"response", response}}).Dump();
    };
    ShowDialog(confirm, std::move(done));
}

void DesktopFacebook::LogInWithPublishPermissions(const std::vector<std::string>& permissions, Callback done)
{
    initialized = true;
    const auto confirm = [this, permissions, id = playerId] {
        // Permissions already held are not added twice: holding "email" and asking for "email" and
        // "publish_actions" leaves two entries.
        for (const std::string& permission : permissions)
            if (!HasGranted(permission))
                granted.push_back(permission);
        KeyValueStore::SetString(LoginKey, id);
        KeyValueStore::Save();
        return Json::Object({{"user_id", id}, {"access_token", Current().AccessToken()}}).Dump();
    };
    ShowDialog(confirm, std::move(done));
}

bool DesktopFacebook::HasGranted(const std::string& permission) const
{
    return std::ranges::find(granted, permission) != granted.end();
}

void DesktopFacebook::ShareLink(const std::string& url, const std::string& /*title*/,
                                const std::string& /*description*/, const std::string& /*pictureUrl*/, Callback done)
{
    const auto confirm = [this, url] {
        sharedLinks.push_back(url);
        return Json::Object({{"postId", std::to_string(100000000000000 + sharedLinks.size())}}).Dump();
    };
    // A cancelled share shows the notice too, since the dialog did open.
    if (outcome != Outcome::Fail)
        StandInNotice::Show("FacebookShare");
    ShowDialog(confirm, std::move(done), Json::Object({{"cancelled", true}}).Dump());
}

void DesktopFacebook::Post(const std::string& graphPath, const GraphForm& form, Callback done)
{
    // Posting needs no dialog, but it does need the right to post.
    FacebookResult result{.error = "the post was refused"};
    // The path is compared exactly and has no leading slash, unlike the query paths in Answer. The
    // test for "image" also protects the `at` call below, which would throw without it.
    if (outcome == Outcome::Succeed && IsLoggedIn() && graphPath == "me/photos" && HasGranted("publish_actions") &&
        form.files.contains("image")) {
        // The message is optional; a photo without one is kept with an empty text.
        const auto message = form.fields.find("message");
        photos.push_back({message == form.fields.end() ? "" : message->second, form.files.at("image")});
        const std::string id = std::to_string(200000000000000 + photos.size());
        result = {.rawResult = Json::Object({{"id", id}, {"post_id", UserId() + "_" + id}}).Dump()};
        StandInNotice::Show("FacebookPost");
    }
    AnswerLater(std::bind_front(std::move(done), result));
}

void DesktopFacebook::ShowDialog(std::function<std::string()> confirm, Callback done, std::string cancelled) const
{
    // `outcome` is copied as the dialog opens, so a later change does not affect it. `confirm`
    // runs only on success and after the focus has returned, which is why callers put their
    // lasting effects there.
    const auto close = [outcome = outcome, confirm, done, cancelled] {
        // A phone's dialog takes the focus and gives it back, and the game counts on hearing of both.
        Frame::NotifyFocus(false);
        Frame::NotifyFocus(true);
        done({.error = outcome == Outcome::Fail ? "the dialog failed" : "",
              .errorCode = outcome == Outcome::Fail ? 1383001 : 0,
              .cancelled = outcome == Outcome::Cancel,
              .rawResult = outcome == Outcome::Succeed  ? confirm()
                           : outcome == Outcome::Cancel ? cancelled
                                                        : ""});
    };
    AnswerLater(close, DialogSeconds);
}

// Refusal comes first, so entries in `answers` apply only to a logged-in player; they then take
// precedence over the built-in paths. Cancel does not refuse queries.
FacebookResult DesktopFacebook::Answer(const std::string& path) const
{
    if (outcome == Outcome::Fail || !IsLoggedIn())
        return {.error = "the query was refused"};
    if (answers.contains(path))
        return {.rawResult = answers.at(path)};
    if (path == "/me")
        return {.rawResult = Person(UserId(), "Robin", "Ashby").Set("email", "robin@orvandel.example").Dump()};
    if (path == "/me/picture")
        return {.picture = Sprite::FromEmoji("🦊")};
    if (path == "/me/friends")
        return {.rawResult = Friends().Dump()};
    if (path == "/me/permissions")
        return {.rawResult = Permissions(granted).Dump()};
    return {.error = "unknown path"};
}

} // namespace platform
