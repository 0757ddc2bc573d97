// The answers to a login and a state check.
#pragma once

#include "server/transport/GameServerResponse.h"

/// `reason` names what matched the account, such as "facebook"; `ab` lists its A/B test groups.
struct LoginData {
    static void Describe(engine::TypeBuilder<LoginData>& type);

    std::string usertag;
    std::string token;
    std::string session;
    std::string reason;
    std::vector<std::string> ab;
};

using LoginResponse = GameServerResponse<LoginData>;

struct PaymentItem {
    static void Describe(engine::TypeBuilder<PaymentItem>& type);

    std::string product;
    std::string quantity;
};

struct PaymentsData {
    static void Describe(engine::TypeBuilder<PaymentsData>& type);

    std::string status;
    std::string id;
    bool isNewPayment = false;
    int test = 0;
    std::vector<PaymentItem> items;
};

/// What waits for the player, and the server's time in Unix milliseconds.
struct CheckData {
    static void Describe(engine::TypeBuilder<CheckData>& type);

    int requests = 0;
    int gifts = 0;
    std::vector<PaymentsData> payments;
    std::int64_t ts = 0;
};

using CheckResponce = GameServerResponse<CheckData>;

struct CityCountryResponse : BaseServerResponce {
    static void Describe(engine::TypeBuilder<CityCountryResponse>& type);

    std::string city;
    std::string country;
};
