/*
 * Keeps a list of play types with a time each, plus the ask flag; Update refills the list from the
 * running game and Apply hands the section back.
 */
#pragma once

#include "player/save/BaseData.h"
#include "shop/ads/PlayType.h"

/// The save's record of when each advertisement was last watched.
class AdvertisementData : public BaseData {
public:
    struct SAdvertisement {
        static void Describe(engine::TypeBuilder<SAdvertisement>& type);

        PlayType playType{};
        int time = 0;
    };

    static void Describe(engine::TypeBuilder<AdvertisementData>& type);

    void Update() override;
    void Apply() override;

    bool showAskPopup = false;
    std::vector<SAdvertisement> advertisements;
};
