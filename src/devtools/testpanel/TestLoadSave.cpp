/*
 * Builds one button for each prepared save and, on use, puts that save in place of the player's
 * progress. TestLoadSave clones the buttons when it is first enabled and gives each its file
 * through SetSave. OnUse then parses the file, stores the result locally, uploads it, resets the
 * game and loads the garden.
 */
#include "devtools/testpanel/TestLoadSave.h"

#include "content/TextFiles.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "game/SceneLoader.h"
#include "player/save/LocalStorage.h"
#include "player/save/SaveUserData.h"
#include "server/GameServer.h"

using namespace engine;

ENGINE_TYPE(TestLoadSaveButton, Component);
ENGINE_TYPE(TestLoadSave, Component);

void TestLoadSaveButton::Describe(TypeBuilder<TestLoadSaveButton>& type)
{
    ENGINE_FIELDS(type, text, save);
    ENGINE_METHODS(type, OnUse, onLoadGArden);
}

void TestLoadSaveButton::SetSave(Asset<TextAsset> preparedSave)
{
    save = std::move(preparedSave);
    // The name comes from the member, as the parameter has been moved from.
    if (text)
        text->SetText(save->Name());
}

void TestLoadSaveButton::OnUse()
{
    if (!save)
        return;
    // Parsing comes first: if it throws, neither the local progress nor the server's has been
    // replaced.
    const auto data =
        FromJson<std::shared_ptr<SaveUserData>>(Json::Parse(save->text, TextFileName(*save, "json", save->Name())));
    GlobalStorageController::Instance().LocalStorage.SaveUserProgress(data);
    GameServer::Instance().UploadSave(data, false);
    GameController::Instance()->SoftReset();
    onLoadGArden();
}

void TestLoadSaveButton::onLoadGArden()
{
    SceneLoader::Instance()->LoadGarden();
}

void TestLoadSave::Describe(TypeBuilder<TestLoadSave>& type)
{
    ENGINE_REQUIRED(type, templateButton);
}

std::vector<Asset<TextAsset>> TestLoadSave::PreparedSaves()
{
    return Assets::BuiltIn().LoadAll<TextAsset>("Saves");
}

void TestLoadSave::OnEnable()
{
    // Raises the flag at the first enable, so later ones don't add the buttons again.
    if (std::exchange(_isInitialize, true))
        return;
    for (int position = 0; const Asset<TextAsset>& save : PreparedSaves()) {
        Log("{0},{1}", position++, save->Name());
        const Ref<TestLoadSaveButton> button = Instantiate(templateButton, templateButton->Owner()->Parent());
        // Each new button goes to the front, so saves loaded as A, B, C are listed as C, B, A.
        button->Owner()->SetAsFirstSibling();
        button->Owner()->SetActive(true);
        button->SetSave(save);
    }
}
