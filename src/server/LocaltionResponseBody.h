// What the map service says about an address on the network.
#pragma once

#include "engine/reflect/TypeInfo.h"

struct Address_Detail {
    static void Describe(engine::TypeBuilder<Address_Detail>& type);

    std::string city;
    int city_code = 0;
    std::string district;
    std::string province;
    std::string street;
    std::string street_number;
};

struct LocationPoint {
    static void Describe(engine::TypeBuilder<LocationPoint>& type);

    std::string x;
    std::string y;
};

struct LocationContent {
    static void Describe(engine::TypeBuilder<LocationContent>& type);

    std::string address;
    std::optional<Address_Detail> address_detail;
    LocationPoint point;
};

/// `address` is the country and further parts, separated by "|".
struct LocaltionResponseBody {
    static void Describe(engine::TypeBuilder<LocaltionResponseBody>& type);

    std::optional<std::string> address;
    LocationContent content;
    int status = 0;
};
