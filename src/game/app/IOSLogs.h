#pragma once

#include "core/MonoSingleton.h"
#include "engine/base/Enum.h"

ENGINE_ENUM(LogType, Log, Warning, Error, Assert, Exception);

/// Decides at start-up whether the log is on at all, and keeps the log file in the data folder.
class IOSLogs : public MonoSingleton<IOSLogs> {
public:
    /// Writes a line to the log file, when that is in use, and then to the log. Throws when the file can't be written.
    static void LogToiOS(const std::string& logString, const std::string& stackTrace, LogType type);
    static void DeteleFileLog();

    void OnCreate() override;

private:
    static inline bool bUseLog = false;
    static inline std::string strLogPath;
};
