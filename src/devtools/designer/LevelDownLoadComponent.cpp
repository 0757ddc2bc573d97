/*
 * Downloads level files over HTTP from the folder picked in a dropdown and puts them to use in the
 * running game. A click passes `MayDownload` and then starts `DownloadProgress`, which fetches a
 * file, writes it to the data folder and runs a completion step. For a board that step parses the
 * file again and sends the bot to the level; for the index it reloads the balance data. Progress
 * and errors appear as the bot's log text.
 */
#include "devtools/designer/LevelDownLoadComponent.h"

#include "content/ResourceManager.h"
#include "devtools/bot/Bot.h"
#include "engine/base/Folders.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Strings.h"
#include "engine/net/HttpRequest.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "game/settings/GeneralSettings.h"
#include "match3/level/LevelLoadController.h"
#include "match3/level/records/FieldData.h"
#include "match3/level/records/LevelLoaderXML.h"

using namespace engine;
using namespace Match3Engine;

ENGINE_TYPE(LevelDownLoadComponent, Component);

namespace {

/// A designer's own folder ends in an underscore and a digit.
constexpr std::array<std::string_view, 12> userNameList{"alpha1",  "alpha2", "alpha3",  "alpha4",
                                                        "alpha5",  "alpha6", "Maren_0", "Odo_1",
                                                        "Tilde_2", "Beta",   "Release", "Dev_Test"};
// The stored number is an index into `userNameList`, so reordering the list changes which folder a
// saved choice means.
constexpr char saveUserNameKey[] = "EditorLevelTestUserNameIntKey";
constexpr char match3IndexFileName[] = "Match3Levels.xml";
constexpr int ClicksToHideGlass = 3;

std::string BoardFileOf(int level)
{
    // Pads to at least three digits: 7 gives `st007.xml`, 1234 gives `st1234.xml`.
    return fmt::format("st{:03}.xml", level);
}

void Tell(const std::string& message)
{
    Bot::Instance()->SetLogText(message);
}

} // namespace

void LevelDownLoadComponent::Describe(TypeBuilder<LevelDownLoadComponent>& type)
{
    ENGINE_REQUIRED(type, UserNameDropdownlist, downloadLevelXmlButton, downloadMatch3LevelXmlButton,
                    timeLevelDownloaded, GlassImage);
    ENGINE_METHODS(type, OnClickHideGlass);
}

void LevelDownLoadComponent::OnStart()
{
    Init();
    // The path is appended without a separator, so the configured URL has to end in a slash.
    lanServerUrl = ResourceManager::GetGeneralSettings()->GetLevelDesignServerURL() + "orvandel/levels";
}

void LevelDownLoadComponent::Init()
{
    // The options go in before the saved choice is selected, and the listener is added last, so
    // restoring the choice doesn't call `OnUserDropDownChange`.
    AddUserItem();
    curDropValue = KeyValueStore::GetInt(saveUserNameKey);
    UserNameDropdownlist->SetValue(curDropValue);
    UserNameDropdownlist->onValueChanged.Add(this, &LevelDownLoadComponent::OnUserDropDownChange);
    downloadLevelXmlButton->onClick.Add(this, &LevelDownLoadComponent::OnClickDownloadLevelXmlButton);
    downloadMatch3LevelXmlButton->onClick.Add(this, &LevelDownLoadComponent::OnClickDownloadMatch3LevelXmlButton);
}

void LevelDownLoadComponent::AddUserItem()
{
    for (std::string_view name : userNameList) {
        // Only the label is shortened; `UserName` still returns the full entry. `alpha1` has no
        // underscore and keeps its digit. Looking at the second-last character needs names of at
        // least two characters.
        if (name[name.size() - 2] == '_' && std::isdigit(name.back()))
            name.remove_suffix(2);
        UserNameDropdownlist->AddOption(std::string(name));
    }
}

void LevelDownLoadComponent::OnUserDropDownChange(int value)
{
    curDropValue = value;
    KeyValueStore::SetInt(saveUserNameKey, value);
}

std::string LevelDownLoadComponent::UserName() const
{
    // The stored index may not fit the list, so anything outside 0 to 11 gives an empty name,
    // which `MayDownload` refuses.
    return curDropValue >= 0 && curDropValue < std::ssize(userNameList) ? std::string(userNameList[curDropValue]) : "";
}

bool LevelDownLoadComponent::MayDownload() const
{
    if (UserName().empty())
        Tell(fmt::format("未选择到有效用户：{0}", curDropValue));
    else if (isDownloading)
        Tell("请等待当前下载任务完成。");
    else
        return true;
    return false;
}

void LevelDownLoadComponent::OnClickDownloadLevelXmlButton()
{
    if (MayDownload())
        DownLevelXml(LevelLoadController::GetCurrentLevelNum());
}

void LevelDownLoadComponent::OnClickDownloadMatch3LevelXmlButton()
{
    if (MayDownload())
        DownloadMatch3LevelsXml();
}

void LevelDownLoadComponent::DownLevelXml(int level)
{
    // The level is captured by value, so the completion step opens the level that was asked for
    // even if the current one has changed since.
    StartRoutine(DownloadProgress(BoardFileOf(level), [this, level] { OnDownloadComplete(level); }));
    StartRoutine(DownloadProgressTPL(fmt::format("tp{:03}.xml", level)));
}

void LevelDownLoadComponent::DownloadMatch3LevelsXml()
{
    StartRoutine(DownloadProgress(match3IndexFileName, OnDownloadMatch3LevelXmlComplete));
}

// The name and the callback are taken by value because the coroutine outlives the call that
// started it.
Routine LevelDownLoadComponent::DownloadProgress(std::string fileName, Action onComplete, bool isTemplate)
{
    // The folder is lower-cased for the URL. Both texts are built before the wait, so a new
    // dropdown choice doesn't alter a running download. The local file name leaves the folder out,
    // so the same level from another folder overwrites it.
    const std::string source = ToLower(UserName()) + "/" + fileName, url = lanServerUrl + "/" + source;
    Tell((isTemplate ? "开始下载文件TPL:" : "开始下载文件:") + url);
    isDownloading = true;
    const HttpRequest request = HttpRequest::Get(url).Send();
    co_await request;
    // Cleared before the result is examined, so a failed download doesn't block the next one.
    isDownloading = false;

    if (request.Failed()) {
        // Most levels have no template.
        if (!isTemplate)
            Tell("关卡下载失败：" + request.Error());
        co_return;
    }
    // A file that could not be written is no download: the designer would play the old one.
    if (const FileResult written = Files::Write(DataFolder() + "/" + fileName, request.Body()); !written) {
        Tell("关卡下载失败：" + written.error);
        co_return;
    }
    Tell((isTemplate ? "下载TPL成功:" : "下载成功:") + source);
    // Template downloads pass an empty callback and end here.
    if (onComplete)
        onComplete();
}

void LevelDownLoadComponent::OnDownloadComplete(int level)
{
    const std::optional<std::string> document = Files::Read(DataFolder() + "/" + BoardFileOf(level));
    const auto board = document ? LevelLoaderXML::TryParse<LevelDataXML>(*document, BoardFileOf(level)) : nullptr;
    // A file that can't be read or parsed leaves the shown time and the bot's level as they were.
    if (!board)
        return;
    timeLevelDownloaded->SetText(board->createTime + "(xml)");
    Bot::Instance()->jumpToTextBox->SetText(std::to_string(level));
    Bot::Instance()->JumpToLevel();
    Log("更新关卡修改时间");
}

void LevelDownLoadComponent::OnDownloadMatch3LevelXmlComplete()
{
    if (!Bot::HasInstance())
        return;
    // The game is paused before the balance data is replaced.
    Bot::Instance()->ForcePauseGame();
    LevelLoadController::SetLevelsBalanceDataFromResourcesOrPersistent();
}

void LevelDownLoadComponent::OnClickHideGlass()
{
    // The count runs 1, 2, 0, so the first two clicks leave the glass shown, the third hides it
    // and the fourth brings it back.
    clickCount = (clickCount + 1) % ClicksToHideGlass;
    GlassImage->SetActive(clickCount != 0);
}
