/*
 * Tests the cutscene steps that place, remove, turn and dress town characters, and the return of
 * characters from the save. Some steps run through Play as a parsed stage, the others are started
 * or skipped by hand. Most checks look at two places that must agree: the living character in the
 * game and its record in the StorageController. Start stands for normal play and ForceFinish for a
 * skip, and a skip must reach the same end state, at times a frame later.
 */
#include "cutscenes/actions/CharacterActions.h"
#include "cutscenes/CutsceneTest.h"
#include "cutscenes/actions/SpawnBox.h"
#include "player/StorageController.h"
#include "player/save/SaveUserData.h"
#include "quests/QuestSystem.h"
#include "town/characters/MainCharacterAI.h"
#include "town/characters/SavedCharacters.h"

#include <cmath>

using namespace engine;

namespace {

class CharacterActionsTest : public CutsceneTest {
protected:
    // Finds the record by exact name, or returns null if there is none. The pointer leads into the
    // live vector, so it holds only until records are added or removed; the tests therefore ask
    // again after each step.
    static const CharacterData::SCharacter* Saved(const std::string& name)
    {
        const auto& saved = StorageController::Instance()->Data().characterData.characters;
        const auto found = std::ranges::find(saved, name, &CharacterData::SCharacter::CharacterName);
        return found != saved.end() ? &*found : nullptr;
    }

    static float Yaw(const Ref<BaseCharacter>& character)
    {
        // Adding a full turn first brings small negative angles into 0 to 360: -90 becomes 270,
        // and 360 becomes 0. Angles below -360 would stay negative.
        return std::fmod(character->GetRotation().y + 360.f, 360.f);
    }
};

} // namespace

TEST_F(CharacterActionsTest, PlacingAStoryCharacterMakesItFromItsTemplateOnceAndRecordsIt)
{
    // Two placings of one name in one stage. The height comes from positionUp, so the second node,
    // with -1 and -2, ends at (-1, -2, 0).
    Play(R"([{"type": "ActionStageNode", "action": [
        {"type": "AddCharacterNode", "characterName": "Mayor", "positionx": 2, "positiony": 0, "positionUp": -3},
        {"type": "AddCharacterNode", "characterName": "Mayor", "positionx": -1, "positionUp": -2,
         "applyStartDirection": true, "startDirection": 6, "immediate": true}]}])");
    ASSERT_TRUE(RunToEnd());
    const Ref<BaseCharacter> mayor = game->GetCharacterByName("Mayor");
    ASSERT_TRUE(mayor) << "made from its template";
    EXPECT_EQ(mayor->GetPosition(), Vec3(-1, -2, 0)) << "the second placing moved the same character";
    // Counts the whole town, so a second Mayor made by the second node would be noticed.
    EXPECT_EQ(game->GetAllCharacters().size(), 1u);
    EXPECT_NEAR(Yaw(mayor), MovementController::GetAngleFromDirection(6), 0.5f);
    const auto* saved = Saved("Mayor");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->PrefabName, "Mayor");
}

TEST_F(CharacterActionsTest, APlacedCharacterStandsUnderTheCutscenesControlAndKeepsItsFacingUnlessAsked)
{
    const Ref<BaseCharacter> fox = Walker("Fox", Vec3(5, 0, 0));
    fox->Owner()->SetWorldRotation(RotationFromEuler({0, 90, 0}));
    struct Case {
        bool apply;
        int direction;
        float yaw;
    };
    // A direction counts only when it is asked for and is not -1: 3 without the flag and -1 with
    // it both give a yaw of 0, while 6 with the flag gives 90.
    for (const Case& c : {Case{false, 3, 0}, Case{true, -1, 0}, Case{true, 6, 90}}) {
        // Wakes the character again, or the pause left by the round before would satisfy the check
        // below.
        fox->CharacterAI->Pause(false);
        ActionAddCharacter place;
        place.characterName = "Fox";
        place.characterPosition = Vec3(1, 0, 0);
        place.applyStartDirection = c.apply;
        place.startDirection = c.direction;
        place.immediate = true;
        place.Start();
        EXPECT_TRUE(place.IsCompleted());
        EXPECT_EQ(fox->GetPosition(), Vec3(1, 0, 0));
        EXPECT_NEAR(Yaw(fox), c.yaw, 0.5f) << "apply " << c.apply << ", direction " << c.direction;
        EXPECT_TRUE(fox->CharacterAI->IsPaused) << "its idle life waits";
        EXPECT_TRUE(fox->MovementController->ignoreLockedWaypoints);
        ASSERT_TRUE(Saved("Fox"));
    }
}

TEST_F(CharacterActionsTest, ABoxEntrancePlacesTheCharacterWhenTheBoxOpensAndOnlyOnce)
{
    // The database entry ties the name "Crate" to the prefab that carries the SpawnBox; the
    // actions below ask for the box by that name.
    AddAsset("Prefabs/ResBundles/Characters/Crate.mould", R"({"SpawnBox": {}})");
    AddAsset("Prefabs/ResBundles/Characters/CharacterDataBase.asset", R"({"type": "CharacterAssetDataBase",
        "assetDatas": [{"name": "Crate", "resourcePath": "Prefabs/ResBundles/Characters/Crate"}]})");
    const Ref<BaseCharacter> fox = Walker("Fox", Vec3(5, 0, 0));
    // Held by a shared pointer, unlike the plain steps above, because an entrance can be let go
    // while its box is still closed, as one of the cases below does.
    auto entrance = std::make_shared<ActionAddCharacterWithBox>();
    entrance->characterName = "Fox";
    entrance->boxName = "Crate";
    entrance->characterPosition = Vec3(2, 0, 0);
    entrance->direction = -1;
    entrance->Start();
    EXPECT_TRUE(entrance->IsRunning()) << "it waits for the box";
    EXPECT_EQ(fox->GetPosition(), Vec3(5, 0, 0));
    const Ref<SpawnBox> box = SceneObject::FindFirst<SpawnBox>();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->Owner()->WorldPosition(), Vec3(2, 0, 0));
    // Stands in for the animation event of the opening box. This call, and not a later Update,
    // places the character and completes the action.
    box->OnCompleteAnimationEvent();
    EXPECT_TRUE(entrance->IsCompleted());
    EXPECT_EQ(fox->GetPosition(), Vec3(2, 0, 0));

    // Skipped while its box opens: placed at once, and not again when the box opens.
    auto skipped = std::make_shared<ActionAddCharacterWithBox>();
    skipped->characterName = "Fox";
    skipped->boxName = "Crate";
    skipped->characterPosition = Vec3(3, 0, 0);
    skipped->Start();
    skipped->ForceFinish();
    EXPECT_EQ(fox->GetPosition(), Vec3(3, 0, 0));
    // Moves the fox to a spot no entrance uses, so that any late placing would be seen.
    fox->SetPosition(Vec3(7, 0, 0));
    // Opens the first box a second time as well, so neither entrance may place the fox again: the
    // first would put it at 2, the skipped one at 3.
    for (const Ref<SpawnBox>& each : SceneObject::FindAll<SpawnBox>())
        each->OnCompleteAnimationEvent();
    EXPECT_EQ(fox->GetPosition(), Vec3(7, 0, 0));

    // The object goes away with the frame, after which the Ref reads as empty.
    box->OnDestroyAnimationEvent();
    RunFrames();
    EXPECT_FALSE(box);

    // Ended plainly while its box opens: placed when the box opens, though the stage has let the action go.
    auto ended = std::make_shared<ActionAddCharacterWithBox>();
    ended->characterName = "Fox";
    ended->boxName = "Crate";
    ended->characterPosition = Vec3(5, 0, 0);
    ended->Start();
    // Unlike ForceFinish, Finish does not place the character: the fox is still at 7 until the box
    // opens.
    ended->Finish();
    // Gives up the test's own pointer, so the placing must not depend on the caller keeping the
    // action.
    ended.reset();
    EXPECT_EQ(fox->GetPosition(), Vec3(7, 0, 0));
    // Boxes of earlier entrances may still be in the scene; the last one listed is taken as the
    // one just made.
    SceneObject::FindAll<SpawnBox>().back()->OnCompleteAnimationEvent();
    EXPECT_EQ(fox->GetPosition(), Vec3(5, 0, 0));

    // Ended plainly and then skipped: placed at once, once.
    auto endedThenSkipped = std::make_shared<ActionAddCharacterWithBox>();
    endedThenSkipped->characterName = "Fox";
    endedThenSkipped->boxName = "Crate";
    endedThenSkipped->characterPosition = Vec3(6, 0, 0);
    endedThenSkipped->Start();
    endedThenSkipped->Finish();
    // The skip must still place the fox although the action has already ended, and it takes over
    // from the box, whose opening then changes nothing.
    endedThenSkipped->ForceFinish();
    EXPECT_EQ(fox->GetPosition(), Vec3(6, 0, 0));
    fox->SetPosition(Vec3(7, 0, 0));
    SceneObject::FindAll<SpawnBox>().back()->OnCompleteAnimationEvent();
    EXPECT_EQ(fox->GetPosition(), Vec3(7, 0, 0));

    // A box that goes away without opening lets the character step in.
    auto vanished = std::make_shared<ActionAddCharacterWithBox>();
    vanished->characterName = "Fox";
    vanished->boxName = "Crate";
    vanished->characterPosition = Vec3(1, 0, 0);
    vanished->Start();
    // The box is destroyed without its opening event, so nothing calls the action back. It has to
    // notice the loss in its next Update, once the frame has removed the box.
    SceneObject::FindAll<SpawnBox>().back()->OnDestroyAnimationEvent();
    RunFrames();
    vanished->Update();
    EXPECT_TRUE(vanished->IsCompleted());
    EXPECT_EQ(fox->GetPosition(), Vec3(1, 0, 0));

    // No asset is listed under "Nothing", so no box can appear; Start places the fox and completes
    // in the same call instead of waiting for an event that cannot come.
    auto noBox = std::make_shared<ActionAddCharacterWithBox>();
    noBox->characterName = "Fox";
    noBox->boxName = "Nothing";
    noBox->characterPosition = Vec3(4, 0, 0);
    noBox->Start();
    EXPECT_TRUE(noBox->IsCompleted()) << "nothing to wait for";
    EXPECT_EQ(fox->GetPosition(), Vec3(4, 0, 0));
}

TEST_F(CharacterActionsTest, RemovingTakesTheCharacterOutAndASkippedRemovalWaitsForTheFramesEnd)
{
    Walker("Fox");
    Walker("Owl");
    // Puts the fox in the save first, so that the check on Saved below shows the record being
    // taken out too.
    StorageController::Instance()->AddCharactersInCache(game->GetCharacterByName("Fox"));
    ActionRemoveCharacter remove;
    remove.characterName = "Fox";
    remove.Start();
    EXPECT_FALSE(game->GetCharacterByName("Fox"));
    EXPECT_FALSE(Saved("Fox"));

    auto skipped = std::make_shared<ActionRemoveCharacter>();
    skipped->characterName = "Owl";
    // Skipped without having been started. The removal is put off, so code running in the same
    // frame still finds the Owl.
    skipped->ForceFinish();
    EXPECT_TRUE(game->GetCharacterByName("Owl")) << "not yet";
    RunFrames();
    EXPECT_FALSE(game->GetCharacterByName("Owl"));

    // A name that nobody bears must not hold the cutscene up.
    ActionRemoveCharacter nobody;
    nobody.characterName = "Nobody";
    nobody.Start();
    EXPECT_TRUE(nobody.IsCompleted());
}

TEST_F(CharacterActionsTest, TurningACharacterIsDoneAlsoWhenSkippedAndAMissingOneIsLogged)
{
    const Ref<BaseCharacter> fox = Walker("Fox");
    ActionSetDirection turn;
    turn.characterName = "Fox";
    turn.direction = 2;
    turn.immediate = true;
    // Start is not called: the skip itself must turn the character.
    turn.ForceFinish();
    EXPECT_NEAR(Yaw(fox), MovementController::GetAngleFromDirection(2), 0.5f);
    ActionSetDirection nobody;
    nobody.characterName = "Ghost";
    EXPECT_THAT(Logged([&] { nobody.Start(); }), testing::HasSubstr("Not find character for set directions:Ghost"));
    EXPECT_TRUE(nobody.IsCompleted());
}

TEST_F(CharacterActionsTest, DressesByQuestsTakeTheLastRowWhoseQuestIsDoneAndEveryDressIsKeptForTheSave)
{
    // Placed through a cutscene because that also writes the record in which the dress is checked.
    Play(R"([{"type": "ActionStageNode", "action": [{"type": "AddCharacterNode", "characterName": "Mayor"}]}])");
    ASSERT_TRUE(RunToEnd());
    const Ref<BaseCharacter> mayor = game->GetCharacterByName("Mayor");
    ASSERT_TRUE(mayor && Saved("Mayor"));
    ASSERT_EQ(mayor->skinManager.currentSkin, "default");
    const auto quests = QuestSystem::Instance();
    // Two quests are done and the third is merely available, so the table below has rows that
    // count and rows that do not.
    quests->GetQuestByName("townhall_clear")->Status = Quest::State::Complete;
    quests->GetQuestByName("townhall_rebuild")->Status = Quest::State::Complete;
    quests->GetQuestByName("townhall_paint")->Status = Quest::State::Available;

    for (const bool skip : {false, true}) {
        // Back to the plain dress, so the second round cannot pass on what the first one left.
        mayor->SetSkin("default");
        ActionSetSkinByQuests dress;
        // Row by row: the first quest is done and gives "default", the second is done and gives
        // "festive", the third is not done, Ghost is not in town, and the last quest does not
        // exist. The last row that counts for the Mayor is "festive". Rows that do not count must
        // be passed over without undoing it.
        dress.skinDatas = {{"Mayor", "default", "townhall_clear"},
                           {"Mayor", "festive", "townhall_rebuild"},
                           {"Mayor", "default", "townhall_paint"},
                           {"Ghost", "default", "townhall_clear"},
                           {"Mayor", "default", "no_such_quest"}};
        skip ? dress.ForceFinish() : dress.Start();
        EXPECT_TRUE(dress.IsCompleted());
        EXPECT_EQ(mayor->skinManager.currentSkin, "festive") << (skip ? "skipped" : "played");
        EXPECT_EQ(Saved("Mayor")->skin, "festive") << (skip ? "skipped" : "played");
    }

    // With no rows the step completes and leaves the dress from the loop alone.
    ActionSetSkinByQuests none;
    none.Start();
    EXPECT_TRUE(none.IsCompleted());
    EXPECT_EQ(mayor->skinManager.currentSkin, "festive");

    ActionChangeCharacterSkin change;
    change.characterName = "Mayor";
    change.skinName = "default";
    change.Start();
    EXPECT_EQ(mayor->skinManager.currentSkin, "default");
    EXPECT_EQ(Saved("Mayor")->skin, "default");
    change.skinName = "";
    change.ForceFinish();
    EXPECT_EQ(mayor->skinManager.currentSkin, "default") << "an empty name changes nothing";
}

TEST_F(CharacterActionsTest, TheCharactersOfTheSaveComeBackWhereTheyWereRecorded)
{
    const Ref<BaseCharacter> fox = Walker("Fox", Vec3(1, 0, 0));
    // A reference to the live list, so the rows added here are what PlaceSavedCharacters reads,
    // and the size at the end is that of the save itself.
    auto& saved = StorageController::Instance()->Data().characterData.characters;
    // The first triple is the position and the second the rotation in degrees, so the Mayor is
    // expected at (2, -3, 0) with a yaw of 90.
    saved.push_back({"Mayor", "Mayor", false, {2, -3, 0}, {0, 90, 0}, ""});
    // Disagrees with the living fox on purpose: the record says 7, the fox stands at 1, and the
    // living one wins.
    saved.push_back({"Fox", "Fox", true, {7, 0, 0}, {0, 0, 0}, ""});
    saved.push_back({"Ghost", "Ghost", true, {0, 0, 0}, {0, 0, 0}, ""});
    PlaceSavedCharacters();
    const Ref<BaseCharacter> mayor = game->GetCharacterByName("Mayor");
    ASSERT_TRUE(mayor);
    EXPECT_EQ(mayor->GetPosition(), Vec3(2, -3, 0));
    EXPECT_NEAR(Yaw(mayor), 90, 0.5f);
    EXPECT_EQ(fox->GetPosition(), Vec3(1, 0, 0)) << "one that is in the town stays where it is";
    EXPECT_FALSE(game->GetCharacterByName("Ghost")) << "no template of that name";
    EXPECT_EQ(saved.size(), 3u) << "the records stay";
}
