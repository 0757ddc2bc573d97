/*
 * Holds the businesses as plain values: the section declares no Update or Apply of its own, so
 * what was read stays as it is until some other code changes these public fields.
 */
#pragma once

#include "player/save/BaseData.h"

/// A section of the save that is only carried along.
class BusinessData : public BaseData {
public:
    enum class State { Locked, Available, AvailableFree, Built, Gift };

    struct BusinessItem {
        static void Describe(engine::TypeBuilder<BusinessItem>& type);

        std::string name;
        State state{};
        int startTime = 0;
        int counter = 0;
        int day = 0;
        int buildZoneID = 0;
        int level = 0;
        int currentProgress = 0;
    };

    static void Describe(engine::TypeBuilder<BusinessData>& type);

    bool available = false;
    bool upgradeFUEWatched = false;
    std::vector<BusinessItem> business;
};
