#pragma once

#include "core/Basics.h"

/// Holds the application key and the player's id for the ad-revenue trace-back service. Nothing starts it yet.
class SoomlaTraceBackController : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SoomlaTraceBackController>& type);

    /// Takes the key from the analytics settings and the id of the account.
    void Init();

    std::string appKey;
    std::string userID;
};
