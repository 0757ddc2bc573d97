#pragma once

#include "quests/journal/JournalAnimalArea.h"
#include "ui/UiFwd.h"
#include "ui/containers/UIContainerWithPool.h"

class UIAnimalAreaContainer;
class UIQuestAnimalJournal;
struct AnimalAreaData;

/// One animal area in the journal's list: its name, a lock while it is closed and a check mark once its quests are
/// done. Its button chooses it.
class UIAnimalAreaObject : public UIObject<std::shared_ptr<JournalAnimalArea>> {
public:
    static void Describe(TypeBuilder<UIAnimalAreaObject>& type);

    void UpdateObject();
    /// The row's button.
    void OnChoise();

    Ref<UIAnimalAreaContainer> parentContainer;
    Ref<engine::Image> panelImage;
    Ref<engine::Text> textElement;
    Ref<SceneObject> lockImage;
    /// Which stripe the row has.
    bool odd = false;
    Ref<engine::Button> button;
    Ref<SceneObject> checkmark;
    std::shared_ptr<AnimalAreaData> data;
    /// The area's flag at the last update.
    bool unlocked = false;

protected:
    /// Runs once its area is set.
    void OnStart() override;
    /// Counts the area's quests into its journal entry, then updates.
    void OnOriginSet() override;
};

/// The journal's list of animal areas: those with quests to play first, then those done, then the closed ones, in
/// alternating stripes. Choosing an area shows its quests in the page's area journal.
class UIAnimalAreaContainer : public UIContainerWithPool<UIAnimalAreaObject, std::shared_ptr<JournalAnimalArea>> {
public:
    static void Describe(TypeBuilder<UIAnimalAreaContainer>& type);

    std::string GetKey(const std::shared_ptr<JournalAnimalArea>& origin) const override { return origin->Id; }

    /// Adds a row for each area that has none and refreshes them all; the first playable area is chosen when none is.
    void UpdateContainer();
    void ClearContainer() { Clear(); }
    /// Chooses the area of that id, as its row's button does.
    void OnChoiseArea(const std::string& key);
    void OnChoiseArea(const std::string& key, Ref<UIAnimalAreaObject> row);
    /// Leaves the area's quests: no area is active, and the list and its journal hide.
    void OnExitFromAnimalQuestJournal();
    /// Back from the story's quests: the list shows again with the area that was chosen.
    void OnReturnFromQuestJournal();

    Ref<UIQuestAnimalJournal> animalJournal;
    Asset<engine::Sprite> locked;
    Asset<engine::Sprite> available_0;
    Asset<engine::Sprite> available_1;
    Asset<engine::Sprite> selected;
    /// A filler that stays after the last row.
    Ref<engine::RectTransform> emptyPanel;
    /// The chosen area; empty while none is.
    std::string currentKey;

private:
    void AddAnimalArea(const std::shared_ptr<JournalAnimalArea>& area, bool isOdd, int questCount);
    const Asset<engine::Sprite>& Stripe(bool isOdd) const { return isOdd ? available_0 : available_1; }
};
