/*
 * Carries out shares through the phone's sheet, a Facebook feed dialog and a photo post, and
 * captures a camera's view into a file. Init() loads the two settings assets that other classes
 * read through the singleton. The sheet and photo routes are routines that wait for the end of the
 * frame, start the platform call and then poll a shared result, while a link goes straight to
 * Facebook and answers through the `callback` field. GetScreenShot() ends in GetTexture(), which
 * reads the saved file back.
 */
#include "social/sharing/SharingManager.h"

#include "content/AssetBundlesLoader.h"
#include "engine/base/Folders.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Sprite.h"
#include "engine/reflect/Describe.h"
#include "game/app/AppUtils.h"
#include "game/settings/DeploymentSettings.h"
#include "platform/Facebook.h"
#include "platform/ShareSheet.h"
#include "server/facebook/FacebookActions.h"
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace engine;

ENGINE_TYPE(SharingManager, Component);

namespace {

constexpr char PublishPermission[] = "publish_actions";
constexpr char PhotosPath[] = "me/photos";

std::string StorePage()
{
    const DeploymentSettings& deployment = KelpConstants::Deployment();
    return AppUtils::LinkFor(deployment.downloadPageUrl, deployment.appWord, AppUtils::GetCHN());
}

// No value means that the file could not be opened. An empty file gives an empty string: inserting
// no characters sets the string stream's fail bit, but str() still works.
std::optional<std::string> ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

} // namespace

void SharingManager::Describe(TypeBuilder<SharingManager>& type)
{
    ENGINE_FIELDS(type, isFocus);
}

void SharingManager::Init()
{
    Log("SharingManager Init");
    MonoSingleton::Init();
    Scenes::KeepAcrossScenes(Owner());
    settings = AssetBundlesLoader::GetSharingSettings("", "SharingSettings");
    ogSettings = AssetBundlesLoader::GetOGSharingSettings("", "OpenGraphSharingSettings");
}

void SharingManager::Share(const std::string& /*title*/, const std::string& /*subject*/, const std::string& body,
                           const std::string& path, Action onFocusBack)
{
    StartRoutine(ShareRoutine(body, path, std::move(onFocusBack)));
}

// The texts come by value because the routine lives on after its caller has returned; references
// would dangle after the first wait.
Routine SharingManager::ShareRoutine(std::string body, std::string path, Action onFocusBack)
{
    co_await EndOfFrame();
    // The sheet takes the focus while it shows; whatever the player did there, the caller goes on once it is back.
    auto ended = std::make_shared<bool>(false);
    // An empty `path` stays empty, since GetFullPath("") would name the data folder itself.
    platform::ShareSheet::Current().Share(path.empty() ? "" : GetFullPath(path), body,
                                          [ended](platform::ShareResult result) {
                                              Log("SharingManager share sheet: {}", EnumName(result));
                                              *ended = true;
                                          });
    // The order of the two waits matters. `isFocus` can still be true just after the sheet was
    // asked for, so waiting for the focus alone could pass before the sheet has shown.
    co_await Until([ended] { return *ended; });
    co_await Until([this] { return isFocus; });
    if (onFocusBack)
        onFocusBack();
}

void SharingManager::ShareToFaceBook(const std::string& link, FacebookCallback onResult)
{
    callback = std::move(onResult);
    platform::Facebook& facebook = platform::Facebook::Current();
    facebook.SetShareDialogMode(platform::ShareDialogMode::Feed);
    // The answer can come after the manager is gone, so the lambda holds a Ref and tests it on
    // arrival.
    const Ref<SharingManager> self(this);
    facebook.ShareLink(link, "", "", "", [self](const platform::FacebookResult& result) {
        if (self)
            self->HandleResult(result);
    });
}

void SharingManager::HandleResult(const platform::FacebookResult& result)
{
    Log("{} HandleResult ", TypeOf<SharingManager>().Name());
    if (callback)
        callback(result);
}

void SharingManager::PostToFaceBook(const std::string& /*contentTitle*/, const std::string& contentDescription,
                                    const std::string& path, std::shared_ptr<Sprite> texture, FacebookCallback onResult)
{
    StartRoutine(PostRoutine(contentDescription, path, std::move(texture), std::move(onResult)));
}

Routine SharingManager::PostRoutine(std::string contentDescription, std::string path, std::shared_ptr<Sprite> texture,
                                    FacebookCallback onResult)
{
    co_await EndOfFrame();
    platform::GraphForm form;
    form.files["image"] = {path, texture ? texture->Paint().EncodePng() : std::string(), "image/png"};
    form.fields["message"] = contentDescription + "\n" + StorePage();
    // Shared with the login lambda, which may still run after this routine has ended: an open
    // session lets the waits pass before the login has answered.
    auto login = std::make_shared<std::optional<platform::FacebookResult>>();
    platform::Facebook::Current().LogInWithPublishPermissions(
        {PublishPermission}, [login](const platform::FacebookResult& result) { *login = result; });
    // A refused login ends the post with its answer, so that the caller is never left waiting.
    co_await Until([login] { return FacebookActions::IsFacebookLoggedIn() || login->has_value(); });
    co_await Until([login] { return platform::Facebook::Current().IsLoggedIn() || login->has_value(); });
    // The last wait ends with a session or an answer. Without a session `login` therefore holds a
    // value, and `**login` is valid: the first star opens the shared pointer, the second the
    // optional.
    if (!platform::Facebook::Current().IsLoggedIn()) {
        if (onResult)
            onResult(**login);
        co_return;
    }
    platform::Facebook::Current().Post(PhotosPath, form, [onResult](const platform::FacebookResult& result) {
        if (onResult)
            onResult(result);
    });
}

std::string SharingManager::GetFullPath(const std::string& path)
{
    // Pass a relative name: with an absolute `path`, the operator / drops the data folder and
    // returns `path` alone.
    return (std::filesystem::path(DataFolder()) / path).string();
}

Routine SharingManager::GetScreenShot(std::string path, Ref<Camera> camera, bool enableCamera,
                                      TextureCallback onTexture)
{
    co_await EndOfFrame();
    // The camera may have gone with its scene while the frame ended: then there is nothing to take.
    if (!camera) {
        LogWarning("SharingManager: no camera for the screenshot {}", path);
        co_return;
    }
    const std::string file = GetFullPath(path);
    std::error_code ignored;
    // Removed first, so that a failed save cannot hand the last picture to GetTexture(). The error
    // code keeps a file that is not there from throwing.
    std::filesystem::remove(file, ignored);
    Picture picture = Display::Capture(*camera, Screen::Width(), Screen::Height());
    // The picture has no alpha.
    for (Pixel& pixel : picture.Pixels())
        pixel.a = 255;
    try {
        picture.SavePng(file);
    } catch (const std::exception& error) {
        LogWarning("SharingManager: {}", error.what());
    }
    // The exception ends in the catch above, so the camera gets its requested state after a failed
    // save too.
    camera->SetEnabled(enableCamera);
    // Takes the full path, because GetTexture() does not put the data folder in front.
    co_await GetTexture(file, std::move(onTexture));
}

Routine SharingManager::GetTexture(std::string path, TextureCallback onTexture)
{
    co_await Seconds(0);
    const std::optional<std::string> bytes = ReadFile(path);
    std::shared_ptr<Sprite> texture = bytes ? Sprite::FromBytes(*bytes) : nullptr;
    if (!texture)
        LogWarning("SharingManager: no picture in {}", path);
    else if (onTexture)
        onTexture(std::move(texture));
}
