#pragma once

#include "player/save/BaseData.h"
#include "player/save/SavedVector.h"
#include "player/save/UserInput.h"

struct LocaltionResponseBody;

/// The save's record of who plays, where, in which language and how often. Times are Unix seconds.
class UserData : public BaseData {
public:
    using UserInput = ::UserInput;

    static void Describe(engine::TypeBuilder<UserData>& type);

    void Update() override;
    void Apply() override;

    /// Stamps a login.
    void InitOrUpdateUserData();
    void InitRegister();
    void GetLocationInfoCallback(const LocaltionResponseBody* response);
    const std::string& GetCountry() const { return country; }
    /// The difficulty points that make the return after that long a break easier.
    static int AbsenceBonus(int seconds);

    SavedVector cameraPosition;
    std::string langCode;
    int lastLoginTime = 0;
    int loginTimeDelta = 0;
    std::string lastSaveTime;
    std::string lastLoginIP;
    std::string regTime;
    std::string regIP;
    std::string country;
    std::string city;
    std::string facebookid;
    std::string facebookName;
    std::string pictureUrl;
    int loginCount = 0;
    int64_t onlineTime = 0;
    int wakeupCount = 0;
    std::string appRegVer;
    std::string appLastLoginVer;
    std::vector<UserInput> userInputs;
};
