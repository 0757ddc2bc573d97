#pragma once

#include <string>
#include <vector>

/// An app request between players as a record: what it asks, of whom and from whom.
struct Request {
    std::string LocalizationName;
    std::vector<std::string> Ids;
    std::string SenderName;
    std::string SenderId;
    std::string Operation;
    std::string Key;
};
