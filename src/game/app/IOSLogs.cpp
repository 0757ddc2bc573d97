/*
 * Copies the settings' log switch into the engine, then starts a fresh Log.txt in the data folder,
 * to which later messages are appended only while that switch is on.
 */
#include "game/app/IOSLogs.h"

#include "content/ResourceManager.h"
#include "engine/base/Folders.h"
#include "engine/data/Files.h"
#include "engine/reflect/Describe.h"
#include "game/settings/GeneralSettings.h"

ENGINE_TYPE(IOSLogs, engine::Component);

void IOSLogs::OnCreate()
{
    bUseLog = ResourceManager::GetGeneralSettings()->ForceShowLogOnDevice;
    engine::SetLogEnabled(bUseLog);
    // Set before the delete below, which works on this path.
    strLogPath = engine::DataFolder() + "/Log.txt";
    DeteleFileLog();
    engine::Log("{}", engine::DataFolder());
}

void IOSLogs::DeteleFileLog()
{
    engine::Files::Delete(strLogPath);
}

void IOSLogs::LogToiOS(const std::string& logString, const std::string& stackTrace, LogType type)
{
    const std::string line = fmt::format("{}:{}:{}", engine::EnumName(type), stackTrace, logString);
    if (bUseLog)
        engine::Files::Append(strLogPath, line + '\n').OrThrow();
    engine::Log("{}", line);
}
