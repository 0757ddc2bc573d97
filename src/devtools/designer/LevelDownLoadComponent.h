#pragma once

#include "core/Basics.h"

namespace engine {
class Button;
class Dropdown;
class Text;
} // namespace engine

/// Fetches a designer's level files from the level-design server into the data folder, and has the bot open them.
class LevelDownLoadComponent : public Component {
public:
    static void Describe(TypeBuilder<LevelDownLoadComponent>& type);

    /// The chosen folder; empty when the stored choice names none.
    std::string UserName() const;
    void OnClickDownloadLevelXmlButton();
    void OnClickDownloadMatch3LevelXmlButton();
    void OnClickHideGlass();

    void OnStart() override;

private:
    void Init();
    void AddUserItem();
    void OnUserDropDownChange(int value);
    bool MayDownload() const;
    void DownLevelXml(int level);
    void DownloadMatch3LevelsXml();
    Routine DownloadProgress(std::string fileName, Action onComplete, bool isTemplate = false);
    Routine DownloadProgressTPL(std::string fileName) { return DownloadProgress(std::move(fileName), {}, true); }
    void OnDownloadComplete(int level);
    static void OnDownloadMatch3LevelXmlComplete();

    Ref<engine::Dropdown> UserNameDropdownlist;
    Ref<engine::Button> downloadLevelXmlButton, downloadMatch3LevelXmlButton;
    Ref<engine::Text> timeLevelDownloaded;
    Ref<SceneObject> GlassImage;
    std::string lanServerUrl;
    int curDropValue = 0;
    bool isDownloading = false;
    int clickCount = 0;
};
