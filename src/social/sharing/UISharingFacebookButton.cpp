/*
 * Holds a link and an analytics label for one piece of content; a press shares the link and
 * records the share. The SetLink methods replace both values together and have to run before the
 * press. Facebook's answer returns through shareCallback() to whoever has set `callback`.
 */
#include "social/sharing/UISharingFacebookButton.h"

#include "analytics/AnalyticsController.h"
#include "analytics/TrackData.h"
#include "engine/data/Format.h"
#include "engine/reflect/Describe.h"
#include "match3/level/Match3Type.h"
#include "platform/Facebook.h"
#include "social/sharing/SharingManager.h"

using namespace engine;

ENGINE_TYPE(UISharingFacebookButton, Component);

namespace {

constexpr std::string_view SecurePrefix = "https://";

// Null without the manager or its link settings; the setters then store an empty link. The pointer
// is borrowed from the manager's asset, so it is used at once and not kept.
const OpenGraphSharingSettings* Links()
{
    const auto manager = SharingManager::Instance();
    return manager && manager->ogSettings ? manager->ogSettings.get() : nullptr;
}

} // namespace

void UISharingFacebookButton::Describe(TypeBuilder<UISharingFacebookButton>& type)
{
    ENGINE_FIELDS(type, analyticsShareScreenSource);
    ENGINE_METHODS(type, OnShareButtonAction);
}

void UISharingFacebookButton::SetLinkArea(const std::string& enclosure)
{
    const OpenGraphSharingSettings* links = Links();
    link = links ? links->GetLinkArea(enclosure) : "";
    analyticsShareScreenSource = enclosure;
}

void UISharingFacebookButton::SetLinkLocation(const std::string& location)
{
    const OpenGraphSharingSettings* links = Links();
    link = links ? links->GetLinkLocation(location) : "";
    analyticsShareScreenSource = location;
}

void UISharingFacebookButton::SetLinkMatch3(const std::string& levelKey, Match3Type levelType, int level)
{
    const OpenGraphSharingSettings* links = Links();
    link = links ? links->GetLinkMatch3(levelKey, levelType, level) : "";
    // Level 12 with the key "abc" and the type Default gives "match3_Default_abc_12". The label is
    // set even when the link is empty.
    analyticsShareScreenSource = Format("match3_{0}_{1}_{2}", EnumName(levelType), levelKey, level);
}

void UISharingFacebookButton::SetLinkCode(const std::string& userTag)
{
    const OpenGraphSharingSettings* links = Links();
    link = links ? links->GetLinkCode(userTag) : "";
    analyticsShareScreenSource = userTag;
}

void UISharingFacebookButton::OnShareButtonAction()
{
    const auto manager = SharingManager::Instance();
    if (!manager)
        return;
    const Ref<UISharingFacebookButton> self(this);
    manager->ShareToFaceBook(link, [self](const platform::FacebookResult& result) {
        if (self)
            self->shareCallback(result);
    });
    // Cuts the prefix's 8 characters from the recorded address only. `link` keeps them, and an
    // address that starts otherwise is recorded whole.
    const std::string url = link.starts_with(SecurePrefix) ? link.substr(SecurePrefix.size()) : link;
    // Recorded at the press without waiting for Facebook's answer, so a share that the player then
    // cancels is recorded too.
    AnalyticsController::TrackShare({"fb", analyticsShareScreenSource, "userTag", url});
}

void UISharingFacebookButton::shareCallback(const platform::FacebookResult& result)
{
    Log("{} HandleResult ", TypeOf<UISharingFacebookButton>().Name());
    if (callback)
        callback(result);
}
