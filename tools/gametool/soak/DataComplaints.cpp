#include "gametool/soak/DataComplaints.h"

#include "engine/base/Log.h"

namespace gametool {
namespace {

/// What each of the level builder's complaints about its data says.
constexpr std::string_view Mark = "Bad field data";

} // namespace

DataComplaints::DataComplaints()
{
    engine::SetLogEnabled(true);
    engine::SetLogEchoed(false);
    listener = engine::AddLogListener([this](engine::LogLevel, const std::string& line) {
        if (line.find(Mark) != std::string::npos)
            lines.push_back(line);
    });
}

DataComplaints::~DataComplaints()
{
    engine::RemoveLogListener(listener);
    engine::SetLogEnabled(false);
}

} // namespace gametool
