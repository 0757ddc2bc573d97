/*
 * Copies the state of the running game into the save's user record and puts it back after a load.
 * Update gathers the language, the user inputs, the address, the version and the times; Apply
 * hands the saved values to the camera, the GameController and the language, then asks for the
 * location, whose answer ends in GetLocationInfoCallback. Both go through StampLogin, which
 * measures the time since the stamp before it and may award a bonus, so lastLoginTime has to be
 * loaded before Apply runs.
 */
#include "player/save/sections/UserData.h"

#include <algorithm>
#include <limits>

#include "content/localization/Language.h"
#include "content/localization/LocalizationSettings.h"
#include "core/DateTimeUtils.h"
#include "engine/data/Strings.h"
#include "engine/reflect/Describe.h"
#include "game/GameController.h"
#include "game/app/AppUtils.h"
#include "platform/Device.h"
#include "player/StorageController.h"
#include "player/save/SaveUserData.h"
#include "server/GameServer.h"
#include "server/LocaltionResponseBody.h"
#include "server/facebook/FacebookActions.h"
#include "town/map/CameraController.h"

void UserData::Describe(engine::TypeBuilder<UserData>& type)
{
    ENGINE_FIELDS(type, cameraPosition, langCode, lastLoginTime, loginTimeDelta, lastSaveTime, lastLoginIP, regTime,
                  regIP, country, city, facebookid, facebookName, pictureUrl, loginCount, onlineTime, wakeupCount,
                  appRegVer, appLastLoginVer, userInputs);
}

namespace {

constexpr float InstantCameraLerp = 1000;

std::string NowAsText()
{
    return std::to_string(DateTimeUtils::GetCurrentTime());
}

void StampLogin(UserData& user)
{
    if (user.lastSaveTime.empty())
        user.lastSaveTime = NowAsText();
    const int now = DateTimeUtils::GetCurrentTime();
    // A damaged save can hold any login time; the gap is worked out wide and kept within range.
    const int64_t gap = user.lastLoginTime != 0 ? int64_t{now} - user.lastLoginTime : 0;
    // A saved time of -2000000000 read at 1700000000 gives a gap of 3700000000, which an int
    // cannot hold, so 2147483647 is stored. A first login has the gap 0.
    user.loginTimeDelta =
        static_cast<int>(std::clamp<int64_t>(gap, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    user.lastLoginTime = now;

    // The login time has already moved on here, so one absence cannot earn its bonus twice.
    const int bonus = UserData::AbsenceBonus(user.loginTimeDelta);
    if (bonus > 0 && StorageController::HasInstance() && StorageController::Instance()->HasProgress())
        StorageController::Instance()->Progress().UpdateCurrentP(bonus);
}

std::optional<FriendInfo> FacebookProfile()
{
    // A profile that cannot be parsed counts as no profile, so the save or load around it goes on.
    try {
        if (FacebookActions::IsFacebookLoggedIn() && !FacebookActions::userProfileIsEmpty())
            return FacebookActions::ParseUserProfileToFriendInfo();
    } catch (const std::exception& failure) {
        engine::LogError("The Facebook profile cannot be read: {}", failure.what());
    }
    return {};
}

void RestoreLanguage(const std::string& langCode)
{
    // A saved language wins. Without one, the device's language is taken if the settings ask for
    // it and the game has it, else English.
    if (!langCode.empty()) {
        Language::SwitchLanguage(langCode);
        return;
    }
    const LanguageCode system = Language::LanguageNameToCode(platform::Device::Current().Info().language);
    const bool followSystem =
        Language::Settings()->useSystemLanguagePerDefault && Language::IsLanguageAvailable(engine::EnumName(system));
    Language::SwitchLanguage(followSystem ? system : LanguageCode::EN, false);
}

} // namespace

int UserData::AbsenceBonus(int seconds)
{
    // The division drops the part of a day: 3 days and 23 hours count as 3 and give 20. A negative
    // gap, left by a clock set back, gives 0.
    const int days = seconds / DateTimeUtils::SECONDS_IN_DAY;
    return days >= 4 ? 30 : days >= 2 ? 20 : 0;
}

void UserData::Update()
{
    // Apply takes the default position for none, so a save written here leaves the camera where it
    // is.
    cameraPosition = {};
    langCode = engine::ToLower(engine::EnumName(Language::CurrentLanguage()));
    if (GameController::HasInstance())
        userInputs = GameController::Instance()->GetUserInputDict();
    lastLoginIP = AppUtils::IPManager::GetLocalIPAddress();
    InitOrUpdateUserData();
    lastSaveTime = NowAsText();
}

void UserData::Apply()
{
    if (cameraPosition != SavedVector() && CameraController::HasInstance())
        CameraController::Instance()->MoveCameraToPosition({cameraPosition.x, cameraPosition.y}, InstantCameraLerp);
    if (GameController::HasInstance())
        GameController::Instance()->SetUserInputDict(userInputs);
    RestoreLanguage(langCode);
    // This save may have been replaced by the time that the answer comes.
    GameServer::Instance().GetLocationInfo([](const LocaltionResponseBody* response) {
        if (StorageController::HasInstance() && StorageController::Instance()->HasProgress())
            StorageController::Instance()->Data().userData.GetLocationInfoCallback(response);
    });
    if (const auto profile = FacebookProfile()) {
        facebookid = profile->FacebookID;
        facebookName = profile->FirstName;
    }
    // Update stamped the record when the save was written, so this gap is the time away from the
    // game.
    StampLogin(*this);
}

void UserData::InitOrUpdateUserData()
{
    appLastLoginVer = AppUtils::GetGameVersion();
    // Filled once, so later updates keep the first version that the record saw.
    if (appRegVer.empty())
        appRegVer = appLastLoginVer;
    StampLogin(*this);
    if (const auto profile = FacebookProfile()) {
        facebookid = profile->FacebookID;
        facebookName = profile->FirstName;
        pictureUrl = profile->PictureUrl;
    }
}

void UserData::InitRegister()
{
    regIP = AppUtils::IPManager::GetLocalIPAddress();
    regTime = NowAsText();
}

void UserData::GetLocationInfoCallback(const LocaltionResponseBody* response)
{
    if (!response)
        return;
    // "A|B|C" gives "A"; without a bar, find returns npos and the whole address is taken. Missing
    // parts of the answer leave the saved values alone.
    if (response->address)
        country = response->address->substr(0, response->address->find('|'));
    if (response->content.address_detail)
        city = response->content.address_detail->city;
}
