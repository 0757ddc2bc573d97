#pragma once

#include "player/save/BaseData.h"
#include "social/inbox/RequestInfo.h"

/// The save's copy of the inbox of lives and gifts.
class RequestData : public BaseData {
public:
    struct SRequest {
        static void Describe(engine::TypeBuilder<SRequest>& type);

        std::string FacebookID;
        std::string FristName;
        std::string PictureUrl;
        RequestInfo::RequestType requestType{};
        int index = 0;
        std::string pack;
        std::string UserTag;
        std::string GameName;

        bool operator==(const SRequest&) const = default;
    };

    static void Describe(engine::TypeBuilder<RequestData>& type);

    void Update() override;
    void Apply() override;

    std::vector<SRequest> requests;
    /// The mailbox's claims that this save has paid.
    std::vector<std::string> paidMailClaims;
};
