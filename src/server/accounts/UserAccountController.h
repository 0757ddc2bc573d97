#pragma once

#include "core/Pending.h"

#include <string>

/// The account with which the older server client authorises its requests.
class UserAccountController {
public:
    static std::string GetServerAuthType()
    {
        Pending();
        return {};
    }
    static std::string GetActualUserToken()
    {
        Pending();
        return {};
    }
};
