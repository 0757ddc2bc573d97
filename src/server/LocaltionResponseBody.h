#pragma once

#include <optional>
#include <string>

/// Where the player's address on the network lies.
struct LocaltionResponseBody {
    struct Address_Detail {
        std::string city;
    };
    struct Content {
        std::optional<Address_Detail> address_detail;
    };

    /// The country and further parts, separated by "|".
    std::optional<std::string> address;
    Content content;
};
