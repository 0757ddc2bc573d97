#pragma once

#include <string>
#include <vector>

namespace gametool {

/// While it lives, collects what the game logs about bad level data. It switches the log on and keeps it off the
/// standard error stream; afterwards the log is off again.
class DataComplaints {
public:
    DataComplaints();
    DataComplaints(const DataComplaints&) = delete;
    DataComplaints& operator=(const DataComplaints&) = delete;
    ~DataComplaints();

    std::vector<std::string> lines;

private:
    int listener;
};

} // namespace gametool
