#pragma once

#include "game/app/IOSLogs.h"

/// Writes messages that should also reach the log file.
struct LogTools {
    static void Log(const std::string& logMessage) { IOSLogs::LogToiOS(logMessage, "logTools", LogType::Log); }
};
