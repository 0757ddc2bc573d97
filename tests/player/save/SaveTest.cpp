/*
 * Exercises the storage of the player's save against real files in a data folder: how the text is
 * enciphered, written, copied, read back, mended and deleted. Most tests follow one path: change
 * the game through Game(), Progress() or Storage(), let a save reach the disk, alter the file at
 * SavePath() or its copy at LastGoodPath(), then call Restart() or Reread() and compare the game
 * with what was saved. The order matters, since a damaged file is left alone by the start and is
 * moved aside only by the next write. Some tests fork a child that is killed while it saves, and
 * the parent then judges what remains on the disk.
 */
#include "content/ResourceManager.h"
#include "content/localization/Language.h"
#include "core/DateTimeUtils.h"
#include "core/KelpConstants.h"
#include "engine/base/Folders.h"
#include "engine/data/Clock.h"
#include "engine/data/FileWriter.h"
#include "engine/data/Files.h"
#include "engine/data/KeyValueStore.h"
#include "engine/reflect/Codec.h"
#include "engine/ui/Text.h"
#include "game/SceneLoader.h"
#include "game/app/AppUtils.h"
#include "game/settings/DeploymentSettings.h"
#include "game/settings/GeneralSettings.h"
#include "gametool/gallery/WindowSamples.h"
#include "player/RepairSaveManager.h"
#include "player/save/SaveUserData.h"
#include "player/save/StringCipher.h"
#include "quests/QuestSystem.h"
#include "shop/ads/AdvertisementManager.h"
#include "support/DiskCalls.h"
#include "support/Mutation.h"
#include "support/PlayerTest.h"
#include "town/characters/BaseCharacter.h"
#include "ui/popups/UIAlertWindowPopup.h"
#include "ui/windows/UIMainController.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;
using testing::HasSubstr;
using testing::Not;

namespace {

// Shared helpers for the tests below. They are static and work on the one storage and the one data
// folder of the running test, so each call sees what earlier calls left behind.
class SaveTest : public PlayerTest {
protected:
    // Gives the raw bytes of the save as they lie on the disk, still enciphered unless the
    // settings ask for plain text. A missing file and an empty one both come out as an empty
    // string, so tests that must tell them apart call Files::Read themselves and compare
    // optionals.
    static std::string SaveFile() { return Files::Read(LocalStorage::SavePath()).value_or(""); }

    // Forgets the save held in memory and then asks for it again, so the answer has to come from
    // the disk. The result can be null, and the mutation test checks for that before using it.
    static std::shared_ptr<SaveUserData> Reread()
    {
        Local().ClearSave();
        return Local().GetLocalSaves();
    }

    // Fills the save with enough data to make it large: 300 completed quests, fifty entries in
    // each of several sections and one event. The tests of the round trip, of killed processes and
    // of the cost of saving all start from it. It ends with a save, so the file already holds
    // everything when it returns.
    static void PlayForAYear()
    {
        SaveUserData& save = Storage().Data();
        const auto story = QuestSystem::Instance();
        for (int i = 0; i < 300; ++i) {
            // The quests go into the quest system and not into the save's data, because saving
            // collects them from there. The killed-process test relies on this when it expects
            // more than 300 quests in questData after the save.
            const auto quest = story->AllQuests[fmt::format("chapter_quest_{}", i)] = std::make_shared<Quest>();
            quest->Id = fmt::format("chapter_quest_{}", i);
            quest->Status = Quest::State::Complete;
        }
        for (int i = 0; i < 50; ++i) {
            const std::string name = fmt::format("a_fairly_long_name_{}", i);
            save.fueData.SaveFue(name);
            save.adjustData.AddEvent(name);
            save.shopData.shopItems.push_back({name});
            // The position has one fraction, 1.5, which EverythingSurvivesInAnEncipheredFile looks
            // for in the stored text. Changing it here breaks that test.
            save.characterData.characters.push_back({name, name, true, {1.5f, 2, 3}});
            save.iapData.IAPHistory._itemsList.push_back({name, 1});
        }
        // The event is stored through a pointer to a concrete type, so the save has to name that
        // type beside the data. The round trip finds it again by its id, harvest.
        save.eventData.events.push_back(std::make_shared<EventData::SEvent>("harvest"));
        Storage().SaveAll();
    }
};

/// What a shell command prints, or nothing when it fails.
std::optional<std::string> Output(const std::string& command)
{
    // The command runs through the shell, so pipes and redirections work in it.
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return {};
    std::string text;
    std::array<char, 4096> buffer;
    // fread returns zero at the end of the output, which ends the loop. The count is passed on to
    // append, so output with zero bytes in it is kept whole.
    while (const size_t count = std::fread(buffer.data(), 1, buffer.size(), pipe))
        text.append(buffer.data(), count);
    // pclose waits for the shell and gives its exit status. For a pipeline that is the status of
    // the last command, so a failure further to the left can still come out as a short or empty
    // text, and callers compare the contents too.
    return pclose(pipe) == 0 ? std::optional(text) : std::nullopt;
}

// Checks the cipher against an independent implementation. The key is derived again in the shell,
// then each text is enciphered, deciphered and signed by both sides, and the results must agree
// byte for byte.
TEST_F(SaveTest, TheCipherAndTheSignatureAgreeWithTheOpensslCommand)
{
    // The test is skipped where the command is missing, because it compares with nothing else;
    // TheCipherGivesKnownAnswers covers such machines with fixed results.
    if (std::system("command -v openssl >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "no openssl command";
    const std::string folder = DataFolder() + "/openssl";
    Files::CreateFolder(folder);
    const std::string passPhrase = KelpConstants::Deployment().PPCake;
    // The pass phrase is hashed from a file, without a line end after it. A trailing newline would
    // change the first digest and with it the whole key.
    Files::Write(folder + "/phrase", passPhrase);
    // The key: SHA-1 a hundred times, then twelve bytes more from "1" and the 99th digest.
    const auto key = Output(fmt::format(R"(cd '{}' && cp phrase b && i=0 && while [ $i -lt 99 ]; do
        openssl dgst -sha1 -binary b > c && mv c b && i=$((i+1)); done &&
        {{ openssl dgst -sha1 -binary b; {{ printf 1; cat b; }} | openssl dgst -sha1 -binary | head -c 12; }} |
        od -An -v -tx1 | tr -d ' 
')",
                                        folder));
    ASSERT_TRUE(key);
    // The last SHA-1 digest gives 20 bytes and the second part 12, which makes the 32 bytes of an
    // AES-256 key, or 64 hexadecimal digits. This also catches a step of the pipeline that printed
    // nothing.
    ASSERT_EQ(key->size(), 64u);
    std::string vector;
    // The letters are read as unsigned char so that one above 127 prints as two digits and not as
    // a negative number.
    for (const unsigned char letter : KelpConstants::Deployment().initVector)
        vector += fmt::format("{:02x}", letter);

    Storage().SaveAll();
    // The texts cover the edges of the padding: nothing at all, exactly one block of 16 bytes,
    // which CBC padding extends by a whole further block, letters that take two bytes in UTF-8,
    // and a full save.
    for (const std::string& text :
         {std::string(), std::string(16, 'a'), std::string("Grüße from the town"), Storage().Data().ToString()}) {
        Files::Write(folder + "/plain", text);
        const std::string cipher = StringCipher::Encrypt(text, passPhrase);
        // The -A flag keeps the Base64 on one line. Without it openssl breaks its output into
        // lines and the comparison would fail for any longer text.
        EXPECT_EQ(Output(fmt::format("openssl enc -aes-256-cbc -K {} -iv {} -base64 -A -in '{}/plain'", *key, vector,
                                     folder)),
                  cipher);
        Files::Write(folder + "/cipher", cipher);
        EXPECT_EQ(Output(fmt::format("openssl enc -d -aes-256-cbc -K {} -iv {} -base64 -A -in '{}/cipher'", *key,
                                     vector, folder)),
                  text);
        EXPECT_EQ(StringCipher::Decrypt(cipher, passPhrase), text);
        EXPECT_EQ(Output(fmt::format("openssl dgst -sha1 -hmac '{}' -binary '{}/plain' | openssl base64 -A", passPhrase,
                                     folder)),
                  StringCipher::ComputeHmac(text, passPhrase));
    }
}

// Pins the results for fixed input, so a change of algorithm, key derivation or initial vector
// shows up even if enciphering and deciphering still agree with each other. Saves already on a
// player's disk can be read only while these answers hold.
TEST_F(SaveTest, TheCipherGivesKnownAnswers)
{
    // The text is 21 bytes long in UTF-8, since two of its letters take two bytes each. Padding
    // brings it to 32 bytes, which are 44 characters of Base64.
    EXPECT_EQ(StringCipher::Encrypt("Grüße from the town", "qk4wexr7tmp0fyab"),
              "BLHP9x/IZyDSzXQ/LP2y4dgFhibLkcpNBqRQKaRV+2w=");
    EXPECT_EQ(StringCipher::Decrypt("BLHP9x/IZyDSzXQ/LP2y4dgFhibLkcpNBqRQKaRV+2w=", "qk4wexr7tmp0fyab"),
              "Grüße from the town");
    // The signature is an HMAC with SHA-1, so its 20 bytes become 28 characters of Base64.
    EXPECT_EQ(StringCipher::ComputeHmac("abc", "key"), "T9CyFSdu8S8rPkyOysKBFJi2Vvw=");
    // Text that is not Base64 has to end in an engine Error, not in an empty or partial result.
    EXPECT_THROW(StringCipher::Decrypt("not Base64!", "key"), Error);
}

TEST_F(SaveTest, EverythingSurvivesInAnEncipheredFile)
{
    PlayForAYear();
    Game().SetUserInput("name", "Ada");
    // The name of a section that every full save contains must not be readable in the file, which
    // shows that the text was enciphered and not merely encoded at its edges.
    EXPECT_THAT(SaveFile(), Not(HasSubstr("progressData")));
    // The text is taken from memory before Reread drops it. Comparing the two texts covers each
    // field that is written, without listing the fields here.
    const std::string text = Storage().Data().ToString();
    EXPECT_EQ(Reread()->ToString(), text);
    Restart();
    EXPECT_EQ(Game().GetUserInput("name"), "Ada");
    EXPECT_TRUE(Storage().Data().eventData.GetEventSave("harvest"));

    // These fragments pin names and order in the stored text, since renaming a field would cut off
    // saves already written. The first letter of the characters key is the Cyrillic U+0441, which
    // looks like a Latin c; typing it as a Latin letter gives a different key.
    for (const char* stored : {R"({"progressData":{"Hearts":5,"SafeBoxCoinCount":0,"CurrentP":20,)", R"("SHBlock":{})",
                               "\"\u0441haracters\":[{", R"("Position":{"x":1.5,)",
                               R"({"typeInfo":{"fullName":"EventData+SEvent"},"JSONnodeData":"{\"id\":)"})
        EXPECT_THAT(text, HasSubstr(stored));
    // Counts the sections at the top level. A section added to the save or taken from it has to
    // change this number too.
    EXPECT_EQ(Json::Parse(text).Size(), 23u);
}

TEST_F(SaveTest, AnOlderSaveGainsWhatItLacksAndKeepsItsEventCurrency)
{
    // The save is deliberately short: an unknown field, one booster count, coins at -7 and an
    // event currency at 33. Parsing must ignore the first, and Update must bring the rest into a
    // usable state.
    const auto save =
        SaveUserData::Parse(R"({"unknown": 1, "progressData": {"additionalMatch3Levels": [], "Boosters": [2],
        "Currencys": [{"type": 1, "value": -7}, {"type": 1000, "value": 33}]}})");
    ProgressData& progress = save->progressData;
    progress.Update();
    // The coins were -7 and come out as 0, while the stars, which the save does not mention, are
    // created at 0.
    EXPECT_EQ(progress.Coins(), 0);
    EXPECT_EQ(progress.Stars(), 0);
    EXPECT_EQ(progress.GetCurrency(SoftCurrencyType::Hallowen), 33);
    // The list held a single count of 2, yet this booster can be asked for and reads 0 instead of
    // running past the end of the list.
    EXPECT_EQ(progress.GetBooster(BoosterType::CakeSpade), 0);
    EXPECT_TRUE(progress.GetMatch3Data("Materials"));
    EXPECT_EQ(save->zephyPassDatas.freeclain.size(), 31u);
}

TEST_F(SaveTest, AnUpdateMakesTheAdvertisementsRebuildTheirListOnce)
{
    // Any text other than the current version makes the next Apply count as the first one after an
    // update.
    KeyValueStore::SetString("gameversion", "an older one");
    const auto ads = AdvertisementManager::CreateInstance(true);
    const std::vector<AdvertisementData::SAdvertisement> watched{{PlayType::OnCakeShop, 123}};
    // The first round is the start after the update: the single watched record is replaced by 19.
    // In the second round the version has been stored, so the same record is kept and the list has
    // one entry.
    for (const bool updated : {true, false}) {
        Storage().Data().adsData.advertisements = watched;
        Storage().Data().Apply();
        EXPECT_TRUE(ads->isFilled);
        // After an update the saved records give way to one per placement, each at its cooldown.
        EXPECT_EQ(ads->advertisements.size(), updated ? 19u : 1u);
    }
    EXPECT_EQ(KeyValueStore::GetString("gameversion"), AppUtils::GetGameVersion());
}

// Adding a character twice must update its entry, not append another, and the entry must survive a
// restart.
TEST_F(SaveTest, ATownCharacterIsKeptOnceWhereItWasLastRecorded)
{
    const auto baker = Make<BaseCharacter>("Baker");
    baker->characterName = "baker";
    const auto miller = Make<BaseCharacter>("Miller");
    miller->characterName = "miller";
    Storage().AddCharactersInCache(baker);
    baker->SetWorldPosition({4, 5, 0});
    Storage().AddCharactersInCache(baker);
    // The miller was never added. Removing him must be harmless and leave the baker's entry alone.
    Storage().RemoveCharacterFromCache(miller);
    Storage().SaveAll();
    Restart();
    const auto& characters = Storage().Data().characterData.characters;
    ASSERT_EQ(characters.size(), 1u);
    EXPECT_EQ(characters[0].PrefabName, "Baker");
    EXPECT_EQ(characters[0].Position.x, 4);
    // The entry now comes from the file, while this baker was made before the restart. He is still
    // found, so the match cannot depend on the entry having been made from this very object.
    Storage().RemoveCharacterFromCache(baker);
    EXPECT_TRUE(characters.empty());
}

TEST_F(SaveTest, ADamagedEventIsDroppedAloneAndNoOtherTypeIsMade)
{
    // The first item names a type that is no event and must not be created just because a save
    // asks for it. The second has the right type but its inner text breaks off. Only the third is
    // whole, and losing the other two must not cost it.
    const auto section = FromJson<EventData>(Json::Parse(R"({"items": [
        {"typeInfo": {"fullName": "GameSettings"}, "JSONnodeData": "{}"},
        {"typeInfo": {"fullName": "EventData+SEvent"}, "JSONnodeData": "{\"id\":"},
        {"typeInfo": {"fullName": "EventData+SEvent"}, "JSONnodeData": "{\"id\":\"kept\"}"}]})"));
    ASSERT_EQ(section.events.size(), 1u);
    EXPECT_EQ(section.events[0]->id, "kept");
}

TEST_F(SaveTest, NothingIsSavedDuringALevelOrARebuild)
{
    // Kept to show that the bytes on the disk do not move at all while saving is held back.
    const std::string before = SaveFile();
    SceneLoader::Instance()->CurrentSceneName = "Match3Scene";
    // Adding coins normally saves at once. In the match-3 scene the change stays in memory, and it
    // later makes the last comparison differ.
    Game().AddCoins(1);
    // This flag holds back even a save called with true. The scene is still Match3Scene when the
    // flag is cleared, so the final SaveAll(true) shows that true gets past the check of the scene
    // but not past the flag.
    Storage().WaitForReapply = true;
    Storage().SaveAll(true);
    EXPECT_EQ(SaveFile(), before);
    Storage().WaitForReapply = false;
    Storage().SaveAll(true);
    EXPECT_NE(SaveFile(), before);
}

TEST_F(SaveTest, ALongAbsenceMakesTheReturnEasier)
{
    // The steps lie at two days (172800 seconds) and four days (345600 seconds), and each is tried
    // one second short and exactly on time. The negative jump stands for a clock that was set
    // back, which must earn nothing.
    for (const auto [seconds, bonus] : {std::pair{172799, 0}, {172800, 20}, {345599, 20}, {345600, 30}, {-400000, 0}}) {
        // Saving before the jump starts the absence afresh. If the jumps added up, the third round
        // would already be far beyond four days and give 30 instead of 20.
        Storage().SaveAll();
        const int before = Progress().CurrentP;
        Clock::Jump(TimeSpan::FromSeconds(seconds));
        Restart();
        EXPECT_EQ(Progress().CurrentP - before, bonus) << seconds;
    }
}

// Runs each kind of damage on an enciphered and on a plain save. The start must take the last good
// copy and leave the damaged file untouched; the first write after it moves that file aside and
// renews the copy.
TEST_F(SaveTest, DamageToTheFileGivesBackTheLastGoodSaveAndTheFileIsMovedAsideAtTheNextSave)
{
    using Damage = std::function<std::optional<std::string>(std::string)>;
    // Flips all bits of one byte, so the byte is certain to change. The place is a share of the
    // last index: with 101 bytes, 0 is the first byte, 0.5 is index 50 and 1 is index 100.
    const auto flipped = [](double place) {
        return [place](std::string bytes) {
            bytes[static_cast<size_t>(place * static_cast<double>(bytes.size() - 1))] ^= '\xFF';
            return bytes;
        };
    };
    // Keeps the given share of the bytes from the front. A share of 0 leaves an empty file, which
    // is a different case from a deleted one.
    const auto cut = [](double share) {
        return [share](std::string bytes) { return bytes.substr(0, static_cast<size_t>(share * bytes.size())); };
    };
    // One field of the wrong kind, at the top, deep down or in a list, as a program that is not this game might
    // write it. The text stays a save of its own form; only the kind of the value is wrong.
    const auto retyped = [](std::string from, std::string to) {
        return [from, to](const std::string& bytes) {
            const bool plain = LocalStorage::DontEncryptLocalSaves();
            const std::string passPhrase = KelpConstants::Deployment().PPCake;
            std::string text = plain ? bytes : StringCipher::Decrypt(bytes, passPhrase);
            // The first occurrence is replaced. If the searched text is gone, for instance after a
            // change of the format, the test says so instead of passing with an undamaged save.
            const size_t place = text.find(from);
            EXPECT_NE(place, text.npos) << from;
            text.replace(place, from.size(), to);
            return plain ? text : StringCipher::Encrypt(text, passPhrase);
        };
    };
    // The searched texts depend on the state prepared below: level 9 and a first booster count of
    // 0. Where a section or list is replaced, the new text ends in a key named was, which takes
    // over the old value, so the whole remains valid JSON.
    const std::vector<std::pair<const char*, Damage>> damages{
        {"a flipped first byte", flipped(0)},
        {"a flipped byte in the middle", flipped(0.5)},
        {"a flipped last byte", flipped(1)},
        {"cut in half", cut(0.5)},
        {"cut by a byte", [](std::string bytes) { return bytes.substr(0, bytes.size() - 1); }},
        {"emptied", cut(0)},
        {"the level as a text", retyped("\"Match3Level\":9", "\"Match3Level\":\"nine\"")},
        {"a section as a number", retyped("\"questData\":", "\"questData\":7,\"was\":")},
        {"a list as an object", retyped("\"shopItems\":[", "\"shopItems\":{},\"was\":[")},
        // Values out of range, which reading would mend, are damage as long as the copy holds none.
        {"a level below the first", retyped("\"Match3Level\":9,", "\"Match3Level\":-3,")},
        {"a booster count below nothing", retyped("\"Boosters\":[0,", "\"Boosters\":[-4,")},
        {"deleted", [](const std::string&) { return std::nullopt; }},
    };
    for (const bool plain : {false, true}) {
        ResourceManager::GetGeneralSettings()->DontEncryptLocalSaves = plain;
        Game().SetMatch3Level(9);
        Storage().Data().shopData.shopItems.push_back({"lamp"});
        Storage().SaveAll();
        Restart();
        // Counted anew in each pass, because the second pass adds another lamp to the one from the
        // first.
        const size_t shopItems = Storage().Data().shopData.shopItems.size();
        const std::string good = SaveFile();
        for (const auto& [name, damage] : damages) {
            const std::string where = fmt::format("{}, {}", name, plain ? "plain" : "enciphered");
            // The damage is always done to the same good bytes, so one case does not build on
            // another. An empty optional means that the file is to be deleted.
            const std::optional<std::string> damaged = damage(good);
            damaged ? Files::Write(LocalStorage::SavePath(), *damaged) : Files::Delete(LocalStorage::SavePath());
            Restart();
            EXPECT_EQ(Game().GetMatch3Level(), 9) << where;
            EXPECT_EQ(Storage().Data().shopData.shopItems.size(), shopItems) << where;
            EXPECT_FALSE(Local().isInitialSave) << where;
            // Starting the game must not write. Whatever was on the disk, or its absence, is still
            // there afterwards.
            EXPECT_EQ(Files::Read(LocalStorage::SavePath()), damaged) << where;

            Game().AddCoins(1);
            // The first write has moved the damaged bytes aside unchanged. For the deleted file
            // both sides are empty optionals: there was nothing to move, and no file may appear.
            EXPECT_EQ(Files::Read(LocalStorage::UnreadablePath(DateTimeUtils::GetCurrentTime(), 0)), damaged) << where;
            EXPECT_EQ(Files::Read(LocalStorage::LastGoodPath()), SaveFile()) << where;
            // The name is made from the current time and a number. Removing the file keeps number
            // 0 free for the next case, which may fall in the same second.
            Files::Delete(LocalStorage::UnreadablePath(DateTimeUtils::GetCurrentTime(), 0));
            Restart();
            EXPECT_EQ(Game().GetMatch3Level(), 9) << where;
        }
    }
}

TEST_F(SaveTest, WithBothCopiesDamagedTheGameStartsAnewAndTheFileIsMovedAside)
{
    Game().SetMatch3Level(9);
    Files::Write(LocalStorage::SavePath(), "rubbish");
    Files::Write(LocalStorage::LastGoodPath(), "more rubbish");
    Restart();
    // With nothing left to read, the game begins at level 1 and says that this is an initial save,
    // where the test above demands the opposite. The unreadable file still waits in its place
    // until the first write.
    EXPECT_EQ(Game().GetMatch3Level(), 1);
    EXPECT_TRUE(Local().isInitialSave);
    EXPECT_EQ(SaveFile(), "rubbish");

    // Two unreadable files in one second keep a name each.
    for (const int count : {0, 1}) {
        // The first round moves the rubbish aside under number 0. The second finds that name taken
        // and must use number 1, not overwrite the earlier file.
        Storage().SaveAll();
        EXPECT_EQ(Files::Read(LocalStorage::UnreadablePath(DateTimeUtils::GetCurrentTime(), count)), "rubbish");
        EXPECT_TRUE(Reread());
        EXPECT_EQ(Files::Read(LocalStorage::LastGoodPath()), SaveFile());
        Files::Write(LocalStorage::SavePath(), "rubbish");
        // The memory is cleared after the file has been spoiled, so the next round does not go on
        // from the save that Reread just loaded.
        Local().ClearSave();
    }
}

// Tries each pair of seven states for the file and its copy, 49 in all. A text that deciphers and
// parses but holds no progress must count as damage, exactly like rubbish, so that it cannot win
// over a copy that has the player's level.
TEST_F(SaveTest, ASaveWithoutItsProgressIsDamageAndNeverTakesThePlaceOfOne)
{
    Game().SetMatch3Level(9);
    const std::string good = SaveFile();
    const auto enciphered = [](const std::string& text) {
        return StringCipher::Encrypt(text, KelpConstants::Deployment().PPCake);
    };
    const std::vector<std::pair<const char*, std::optional<std::string>>> copies{
        {"whole", good},
        {"{}", enciphered("{}")},
        {"without progress", enciphered(R"({"questData":{"quests":[]}})")},
        {"with a null progress", enciphered(R"({"progressData":null})")},
        {"with an empty progress", enciphered(R"({"progressData":{}})")},
        {"rubbish", "rubbish"},
        {"missing", std::nullopt},
    };
    // An empty optional removes the file, so a missing file is one more state in the table.
    const auto put = [](const std::string& path, const std::optional<std::string>& bytes) {
        bytes ? Files::Write(path, *bytes) : Files::Delete(path);
    };
    for (const auto& [fileName, file] : copies) {
        for (const auto& [copyName, copy] : copies) {
            const std::string where = fmt::format("the file {}, its copy {}", fileName, copyName);
            put(LocalStorage::SavePath(), file);
            put(LocalStorage::LastGoodPath(), copy);
            // One good save in either place is enough to bring back level 9. Only when neither has
            // it does the game start at level 1.
            const bool progress = file == good || copy == good;
            Restart();
            EXPECT_EQ(Game().GetMatch3Level(), progress ? 9 : 1) << where;
            // The next write, and the start after it.
            Storage().SaveAll();
            Restart();
            EXPECT_EQ(Game().GetMatch3Level(), progress ? 9 : 1) << where;
            // Files moved aside would otherwise pile up over the 49 rounds and occupy names that
            // later rounds need.
            for (const std::string& name : Files::List(DataFolder()))
                if (name.starts_with("data.unreadable."))
                    Files::Delete(DataFolder() + "/" + name);
        }
    }
}

// Damages one value at a time in a plain save that has no copy to fall back on. Each value has to
// be clamped, converted, replaced by a default or dropped by itself, while the shop items and,
// apart from the cases about it, the level stay as they were.
TEST_F(SaveTest, ADamagedValueIsMendedOrConvertedAndTheRestOfTheSaveIsKept)
{
    constexpr auto Coins = SoftCurrencyType::Coins;
    // A number that the game gives no currency, used to see what becomes of an entry it cannot
    // name.
    const auto Unknown = static_cast<SoftCurrencyType>(77);
    ResourceManager::GetGeneralSettings()->DontEncryptLocalSaves = true;
    Game().SetMatch3Level(9);
    Progress().SetCurrency(700, Coins);
    Storage().Data().shopData.shopItems.push_back({"lamp"});
    Storage().SaveAll();
    const std::string good = SaveFile();
    // The size of the full list. Cases that drop an entry or give one back its type must end with
    // exactly this many.
    const size_t currencies = Progress().GetAllCurrency().size();
    const size_t shopItems = Storage().Data().shopData.shopItems.size();

    struct Case {
        const char* damage;
        const char* from;
        const char* to;
        // Is called twice, after the damaged start and again after a save and another start, so it
        // must read the game afresh and not compare with values taken earlier.
        std::function<bool()> holds;
        /// What the log says of it; empty when the value is only converted.
        const char* logged = "";
    };
    // A number is first brought into the range of its type and then into that of the field. Hearts
    // of 4294967299 become the largest int and then 5; a cut to 32 bits would leave 3, which looks
    // valid, and so would the 7 left of level 4294967303. An extra entry of type Gems is dropped
    // because the list already has all currencies, whereas the entry abc replaces the coins, so
    // its 700 can only be theirs.
    const std::vector<Case> cases{
        {"negative coins", R"({"type":1,"value":700})", R"({"type":1,"value":-100})",
         [&] { return Progress().Coins() == 0 && Progress().Currency().Get(Coins, -1) == 0; }, "out of range"},
        {"coins beyond an int", R"({"type":1,"value":700})", R"({"type":1,"value":8589934592})",
         [&] { return Progress().Coins() == std::numeric_limits<int>::max(); }, "out of range"},
        {"a currency named by no type", R"("Currencys":[)", R"("Currencys":[{"type":"Gems","value":5},)",
         [&] { return Progress().Coins() == 700 && Progress().GetAllCurrency().size() == currencies; }, "dropped"},
        {"a currency of an unknown number", R"("Currencys":[)", R"("Currencys":[{"type":77,"value":5},)",
         [&] {
             const auto& mirror = Progress().GetAllCurrency();
             // The unknown currency is not offered to the game, yet its entry stays in the list.
             // As the condition is checked again after a save, the entry must also be written
             // back.
             return Progress().Coins() == 700 && !Progress().HasCurrency(Unknown) &&
                    std::ranges::find(mirror, Unknown, &ProgressData::CurrencyData::type) != mirror.end();
         },
         "none that the game knows"},
        // A lost level takes the other one, and only the first when both are lost: never one that was not reached.
        {"a level beyond the last", R"("Match3Level":9,"MaxMatch3Level":9)",
         R"("Match3Level":99999,"MaxMatch3Level":99999)",
         [&] { return Progress().Match3Level == 1 && Progress().MaxMatch3Level == 1; }, "out of range"},
        {"a level to play beyond the last", R"("Match3Level":9,)", R"("Match3Level":99999,)",
         [&] { return Progress().Match3Level == 9 && Progress().MaxMatch3Level == 9; },
         "progressData.Match3Level: 61 is not known, and 9 is taken"},
        {"a highest level below the first", R"("MaxMatch3Level":9,)", R"("MaxMatch3Level":-2,)",
         [&] { return Progress().Match3Level == 9 && Progress().MaxMatch3Level == 9; }, "out of range"},
        {"a level below the first", R"("Match3Level":9,"MaxMatch3Level":9)", R"("Match3Level":-3,"MaxMatch3Level":0)",
         [&] { return Progress().Match3Level == 1 && Progress().MaxMatch3Level == 1; }, "out of range"},
        {"too many hearts", R"({"Hearts":5,)", R"({"Hearts":99,)", [&] { return Progress().Hearts == 5; },
         "out of range"},
        {"negative hearts", R"({"Hearts":5,)", R"({"Hearts":-3,)", [&] { return Progress().Hearts == 0; },
         "out of range"},
        {"a negative booster count", R"("Boosters":[0,)", R"("Boosters":[-4,)",
         [&] { return Progress().Boosters[0] == 0; }, "out of range"},
        // A number too big for its field is its largest, or its smallest, before the range is checked: never what is
        // left of it after a cut to 32 bits.
        {"hearts of 2^33", R"({"Hearts":5,)", R"({"Hearts":8589934592,)", [&] { return Progress().Hearts == 5; },
         "Hearts: 8589934592 is out of range"},
        {"hearts of 2^32+3", R"({"Hearts":5,)", R"({"Hearts":4294967299,)", [&] { return Progress().Hearts == 5; },
         "out of range"},
        {"hearts of -2^33", R"({"Hearts":5,)", R"({"Hearts":-8589934592,)", [&] { return Progress().Hearts == 0; },
         "out of range"},
        {"a booster count of 10^12", R"("Boosters":[0,)", R"("Boosters":[1000000000000,)",
         [&] { return Progress().Boosters[0] == std::numeric_limits<int>::max(); },
         "progressData.Boosters[0]: 1000000000000 is out of range"},
        {"a level of 2^32+7", R"("Match3Level":9,)", R"("Match3Level":4294967303,)",
         [&] { return Progress().Match3Level == 9 && Progress().MaxMatch3Level == 9; }, "out of range"},
        {"a level beyond 64 bits", R"("Match3Level":9,)", R"("Match3Level":1e30,)",
         [&] { return Progress().Match3Level == 9; }, "out of range"},
        {"a count of no range beyond an int", R"("SafeBoxCoinCount":0,)", R"("SafeBoxCoinCount":1099511627776,)",
         [&] { return Progress().SafeBoxCoinCount == std::numeric_limits<int>::max(); }, "out of range"},
        {"a time of another section beyond an int", R"("lastTime":)", R"("lastTime":8589934592,"was":)",
         [&] { return Storage().Data().dailyBonusData.lastTime == std::numeric_limits<int>::max(); },
         "dailyBonusData.lastTime: 8589934592 is out of range"},
        // Without a copy, a value that stands for one of the field's kind is read as that one.
        {"a fraction for hearts", R"({"Hearts":5,)", R"({"Hearts":2.5,)", [&] { return Progress().Hearts == 2; },
         "progressData.Hearts: 2.5 is not a whole number"},
        {"hearts in a text", R"({"Hearts":5,)", R"({"Hearts":"3",)", [&] { return Progress().Hearts == 3; }},
        {"a huge booster count in a text", R"("Boosters":[0,)", R"("Boosters":["99999999999",)",
         [&] { return Progress().Boosters[0] == std::numeric_limits<int>::max(); }, "out of range"},
        {"null for a booster count", R"("Boosters":[0,)", R"("Boosters":[null,)",
         [&] { return Progress().Boosters[0] == 0; }, "progressData.Boosters[0]: null"},
        {"a fraction for a level", R"("Match3Level":9,)", R"("Match3Level":9.5,)",
         [&] { return Progress().Match3Level == 9; }},
        {"a level in a text", R"("Match3Level":9,)", R"("Match3Level":"9",)",
         [&] { return Progress().Match3Level == 9; }},
        {"coins in a text", R"({"type":1,"value":700})", R"({"type":1,"value":"700"})",
         [&] { return Progress().Coins() == 700; }},
        {"true for hearts", R"({"Hearts":5,)", R"({"Hearts":true,)", [&] { return Progress().Hearts == 1; }},
        {"null for hearts", R"({"Hearts":5,)", R"({"Hearts":null,)", [&] { return Progress().Hearts == 5; }},
        // Any other value keeps its default.
        {"a level that is no number", R"("Match3Level":9,)", R"("Match3Level":"nine",)",
         [&] { return Progress().Match3Level == 9 && Progress().MaxMatch3Level == 9 && Progress().Coins() == 700; },
         "progressData.Match3Level: expected a number"},
        // A currency whose type is lost can only be the one that the save lacks.
        {"a currency of no type", R"({"type":1,"value":700})", R"({"type":"abc","value":700})",
         [&] { return Progress().Coins() == 700 && Progress().GetAllCurrency().size() == currencies; },
         "which the save lacks, is taken"},
        {"a text for coins", R"({"type":1,"value":700})", R"({"type":1,"value":"abc"})",
         [&] { return Progress().Coins() == 0 && Progress().Match3Level == 9; },
         "progressData.Currencys[1].value: expected a number"},
    };
    for (const Case& damaged : cases) {
        std::string text = good;
        const size_t place = text.find(damaged.from);
        // A piece that cannot be found would leave the save whole and the case would prove
        // nothing, so the test stops here.
        ASSERT_NE(place, text.npos) << damaged.damage;
        text.replace(place, std::strlen(damaged.from), damaged.to);
        Files::Write(LocalStorage::SavePath(), text).OrThrow();
        // Without the copy, only the damaged file can give the game back.
        Files::Delete(LocalStorage::LastGoodPath());
        // The log is taken only around the start, where the mending happens. For a case without an
        // expected message the searched text is empty, which matches any log.
        const std::string log = Logged([] { Restart(); });
        EXPECT_TRUE(damaged.holds()) << damaged.damage;
        EXPECT_THAT(log, HasSubstr(damaged.logged)) << damaged.damage;
        EXPECT_EQ(Storage().Data().shopData.shopItems.size(), shopItems) << damaged.damage;
        // Only cases that touch the level to play are left out, because some of them end at level
        // 1. The case of the highest level alone begins with another name and is still checked.
        if (!std::string_view(damaged.from).starts_with("\"Match3Level\""))
            EXPECT_EQ(Progress().Match3Level, 9) << damaged.damage;
        // What was mended is saved so, and read back the same.
        Storage().SaveAll();
        Restart();
        EXPECT_TRUE(damaged.holds()) << damaged.damage << ", saved";
    }
}

// Here a copy exists beside a file with one value out of range. The file stays the base because it
// is newer, and the copy lends only the value that was lost. Compare the test above, where the
// same damage without a copy can only be clamped.
TEST_F(SaveTest, AValueOutOfRangeKeepsTheNewerSaveAndTakesOnlyThatValueFromTheLastGoodCopy)
{
    ResourceManager::GetGeneralSettings()->DontEncryptLocalSaves = true;
    Game().SetMatch3Level(14);
    Progress().SetCurrency(700, SoftCurrencyType::Coins);
    Progress().Hearts = 3;
    Progress().Boosters[0] = 2;
    Storage().SaveAll();
    // The copy has level 14, 700 coins, 3 hearts and 2 of the first booster, but neither the
    // winning streak nor the second booster count that follow.
    const std::string copy = SaveFile();
    // Progress made since the copy, which the damaged file still holds.
    Progress().WinningStreak = 4;
    Progress().Boosters[1] = 5;
    Storage().SaveAll();
    const std::string newer = SaveFile();

    // Like the table above, but without a log text, since these cases look only at the values.
    struct Case {
        const char* damage;
        const char* from;
        const char* to;
        std::function<bool()> holds;
    };
    // In the first case the level is lost while the highest level is 15. The result must be 14
    // from the copy, not 15 from its neighbour, and the 15 must stay. Too many hearts give 3 from
    // the copy, where the clamp would give 5. For the boosters the first count comes from the copy
    // and the second, 5, from the newer file, so the list is mended entry by entry.
    const std::vector<Case> cases{
        // The copy holds what the player had, where the clamp can only guess: it is taken for that value alone.
        {"a level below the first", R"("Match3Level":14,"MaxMatch3Level":14)",
         R"("Match3Level":-3,"MaxMatch3Level":15)",
         [&] { return Progress().Match3Level == 14 && Progress().MaxMatch3Level == 15; }},
        {"negative coins", R"({"type":1,"value":700})", R"({"type":1,"value":-100})",
         [&] { return Progress().Coins() == 700; }},
        {"coins of null", R"({"type":1,"value":700})", R"({"type":1,"value":null})",
         [&] { return Progress().Coins() == 700; }},
        {"negative hearts", R"({"Hearts":3,)", R"({"Hearts":-8589934592,)", [&] { return Progress().Hearts == 3; }},
        {"a negative booster count", R"("Boosters":[2,)", R"("Boosters":[-4,)",
         [&] { return Progress().Boosters[0] == 2; }},
        // The clamp would give what was never earned.
        {"coins beyond an int", R"({"type":1,"value":700})", R"({"type":1,"value":8589934592})",
         [&] { return Progress().Coins() == 700; }},
        {"too many hearts", R"({"Hearts":3,)", R"({"Hearts":8589934592,)", [&] { return Progress().Hearts == 3; }},
        {"a booster count of 10^12", R"("Boosters":[2,)", R"("Boosters":[1000000000000,)",
         [&] { return Progress().Boosters[0] == 2 && Progress().Boosters[1] == 5; }},
        {"a level beyond the last", R"("Match3Level":14,"MaxMatch3Level":14)",
         R"("Match3Level":4294967303,"MaxMatch3Level":4294967303)",
         [&] { return Progress().Match3Level == 14 && Progress().MaxMatch3Level == 14; }},
    };
    for (const Case& damaged : cases) {
        std::string text = newer;
        const size_t place = text.find(damaged.from);
        ASSERT_NE(place, text.npos) << damaged.damage;
        text.replace(place, std::strlen(damaged.from), damaged.to);
        Files::Write(LocalStorage::SavePath(), text).OrThrow();
        // The last write of the previous case has renewed the copy, so the older one is put back
        // each time.
        Files::Write(LocalStorage::LastGoodPath(), copy).OrThrow();
        Restart();
        EXPECT_TRUE(damaged.holds()) << damaged.damage;
        // The copy was made before this streak. Finding 4 shows that the newer file was kept and
        // not replaced as a whole.
        EXPECT_EQ(Progress().WinningStreak, 4) << damaged.damage;
        // The copy is not replaced by what needed mending, and the file is kept aside at the next write, after which
        // the mended save is the copy.
        EXPECT_EQ(Files::Read(LocalStorage::LastGoodPath()), copy) << damaged.damage;
        Storage().SaveAll();
        // The damaged text is kept byte for byte, even though most of it was used.
        EXPECT_EQ(Files::Read(LocalStorage::UnreadablePath(DateTimeUtils::GetCurrentTime(), 0)), text)
            << damaged.damage;
        EXPECT_EQ(Files::Read(LocalStorage::LastGoodPath()), SaveFile()) << damaged.damage;
        Files::Delete(LocalStorage::UnreadablePath(DateTimeUtils::GetCurrentTime(), 0));
        Restart();
        EXPECT_TRUE(damaged.holds()) << damaged.damage << ", saved";
        EXPECT_EQ(Progress().WinningStreak, 4) << damaged.damage << ", saved";
    }
}

TEST_F(SaveTest, NoMutationOfTheFileCrashesTheStart)
{
    // A fixed seed makes the same mutations on each run, so a failure can be repeated.
    RandomGenerator random(1);
    for (const bool plain : {false, true}) {
        ResourceManager::GetGeneralSettings()->DontEncryptLocalSaves = plain;
        Storage().SaveAll();
        const std::string good = SaveFile();
        for (int i = 0; i < 500; ++i) {
            const std::string damaged = Mutated(good, random);
            std::ofstream(LocalStorage::SavePath(), std::ios::binary) << damaged;
            // A mutated save may give nothing, which is allowed. Whatever is returned is also
            // applied and updated, because a strange value may do harm only when it is used.
            if (const auto save = Reread()) {
                save->Apply();
                save->Update();
            }
            // Reading, applying and updating must not write to the file. ASSERT stops at the first
            // mutation that does.
            ASSERT_EQ(SaveFile(), damaged);
        }
    }
}

TEST_F(SaveTest, AProcessKilledWhileSavingLeavesAWholeSave)
{
    PlayForAYear();
    // The kills must also land after a whole save, which takes ten times longer under the sanitizers.
    const auto start = std::chrono::steady_clock::now();
    // One save is timed to learn how long it takes on this machine and in this build.
    Game().AddCoins(1);
    const auto saveMicroseconds =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
    // The kills are spread over four times the duration of a save, but over no less than 20
    // milliseconds. A save of 3 ms would give 12 and is raised to 20; one of 8 ms gives 32.
    const int latestKill = std::max(20000, static_cast<int>(4 * saveMicroseconds));
    const std::string first = SaveFile();
    const size_t quests = Storage().Data().questData.quests.size();
    ASSERT_GT(quests, 300u);
    RandomGenerator random(2);
    for (int i = 0; i < 200; ++i) {
        const std::string before = SaveFile();
        // The child gets its own copy of the game's memory but shares the files. What it adds is
        // therefore lost to the parent except through the save on the disk.
        const pid_t player = fork();
        ASSERT_NE(player, -1);
        if (player == 0) {
            // The child saves without end and never returns into the test framework. Only the kill
            // stops it.
            for (;;)
                Game().AddCoins(1);
        }
        // Now and then the kill waits for a whole save first, however slowly a busy machine lets the child start.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // Every tenth round waits until the file has changed, so at least some kills come after a
        // completed save. The limit of 30 seconds keeps the test from hanging if no save ever
        // arrives.
        while (i % 10 == 0 && SaveFile() == before && std::chrono::steady_clock::now() < deadline)
            usleep(1000);
        usleep(random.Range(0, latestKill));
        kill(player, SIGKILL);
        // Waiting for the child makes sure that it has ended before the file is read, and it also
        // clears the process from the system's table.
        waitpid(player, nullptr, 0);
        const auto save = Reread();
        ASSERT_TRUE(save) << "after kill " << i;
        // The child changes nothing but coins, so any other number of quests means a save that is
        // not whole.
        ASSERT_EQ(save->questData.quests.size(), quests);
    }
    EXPECT_NE(SaveFile(), first) << "no save was ever completed";
}

// Where the test above kills at random moments, this one stops the child before each disk call in
// turn, so no step of a save is left to chance. It runs once with a whole file and once with a
// damaged one, which must first be moved aside.
TEST_F(SaveTest, AProcessKilledAtAnyStepOfASaveLosesNothingThatWasSaved)
{
    Game().SetMatch3Level(9);
    const std::string good = SaveFile();
    for (const bool damaged : {false, true}) {
        // The loop has no limit of its own. It ends when the step lies beyond the last disk call
        // and the child exits by itself.
        for (int step = 1;; ++step) {
            // Both files are put back before each step, because the previous child may have left
            // them at any stage.
            Files::Write(LocalStorage::SavePath(), damaged ? "rubbish" : good);
            Files::Write(LocalStorage::LastGoodPath(), good);
            Restart();
            const int coins = Game().GetCoins();
            const pid_t player = fork();
            ASSERT_NE(player, -1);
            if (player == 0) {
                // Set after the fork, so that it counts the child's calls and not the parent's.
                disk_calls::KillBefore(step);
                Game().AddCoins(1);
                // _exit ends the child at once, without the test framework's report or the cleanup
                // that belongs to the parent.
                _exit(0);
            }
            int status = 0;
            waitpid(player, &status, 0);
            const std::string where =
                fmt::format("{} file, killed before step {}", damaged ? "damaged" : "whole", step);
            Restart();
            EXPECT_EQ(Game().GetMatch3Level(), 9) << where;
            // Either the old save or the new one may be found, depending on the step, but nothing
            // between or beyond them.
            EXPECT_THAT(Game().GetCoins(), testing::AnyOf(coins, coins + 1)) << where;
            EXPECT_FALSE(Local().isInitialSave) << where;
            // Only the damaged file may ever be moved aside. A good save under such a name would
            // mean that the game had taken it for unreadable.
            for (const std::string& name : Files::List(DataFolder()))
                if (name.starts_with("data.unreadable."))
                    EXPECT_EQ(Files::Read(DataFolder() + "/" + name), "rubbish") << where;
            // The child was not killed, so the save was completed. A whole file gets here at step
            // 7, which means six disk calls; a damaged one takes two more and gets here at step 9.
            if (!WIFSIGNALED(status)) {
                // Moving the file aside, writing it and keeping its copy: each with its syncs.
                EXPECT_EQ(step, damaged ? 9 : 7) << where;
                EXPECT_EQ(Game().GetCoins(), coins + 1);
                break;
            }
        }
    }
}

// Three kinds of trouble on the disk are switched on and off in turn. During each, the coins must
// go on counting in memory, the old file must stay as it was and the player must be told once;
// afterwards a save must work again.
TEST_F(SaveTest, AFolderThatCannotTakeTheSaveKeepsItInMemoryTellsThePlayerOnceAndTriesAgain)
{
    using Failing = std::function<void(bool fail)>;
    // Static, because the value taken when the failure is switched on is needed by the later call
    // that switches it off. Each of these functions must be called with true before false.
    static rlimit unlimited{};
    const Failing fullDisk = [](bool fail) {
        if (fail) {
            getrlimit(RLIMIT_FSIZE, &unlimited);
            // By default, writing past the size limit ends the process with SIGXFSZ. With the
            // signal ignored, the write just fails and the game has to deal with the error.
            std::signal(SIGXFSZ, SIG_IGN);
            // Files may grow to 100 bytes, much less than a save. Only the soft limit is lowered,
            // since a process without privileges could not raise the hard one again.
            const rlimit full{100, unlimited.rlim_max};
            setrlimit(RLIMIT_FSIZE, &full);
        } else {
            setrlimit(RLIMIT_FSIZE, &unlimited);
        }
    };
    // The tests may run as root, whom permissions do not stop: the folder is closed by taking the name of the draft.
    const Failing closedFolder = [](bool fail) {
        static struct stat folder{};
        const std::string draft = LocalStorage::SavePath() + ".tmp";
        if (fail) {
            // A folder under the draft's name cannot be opened for writing as a file, not even by
            // root. It has to be made before the data folder loses its write permission.
            Files::CreateFolder(draft + "/taken");
            stat(DataFolder().c_str(), &folder);
            chmod(DataFolder().c_str(), 0500);
        } else {
            // The permission comes back first, because the draft cannot be removed from a folder
            // that is closed. The mask leaves the permission bits and drops the file type that
            // st_mode also carries.
            chmod(DataFolder().c_str(), folder.st_mode & 07777);
            Files::DeleteFolder(draft);
        }
    };
    static std::string moved;
    // Puts a folder with something in it where the save belongs, so that a finished draft cannot
    // be renamed over it. The old save is held in memory meanwhile and written back afterwards.
    const Failing folderInPlace = [](bool fail) {
        if (fail) {
            moved = SaveFile();
            Files::Delete(LocalStorage::SavePath());
            Files::CreateFolder(LocalStorage::SavePath() + "/kept");
        } else {
            Files::DeleteFolder(LocalStorage::SavePath());
            Files::Write(LocalStorage::SavePath(), moved);
        }
    };
    const Ref<UIMainController> windows = gametool::StageWindows();
    const auto notice = windows->GetWindow<UIAlertWindowPopup>(UIAlertWindowPopup::NameId);
    for (const auto& failing : {fullDisk, closedFolder, folderInPlace}) {
        Storage().SaveAll();
        const std::string before = SaveFile();
        const int coins = Game().GetCoins();
        failing(true);
        // Each save fails without an engine error, and only the first tells the player.
        std::string log;
        for (int i = 0; i < 3; ++i) {
            log += Logged([] { Game().AddCoins(5); });
            // The notice is open only after the first failed save. It opens again for the next
            // kind of failure, so the successful save between them must allow a new notice.
            EXPECT_EQ(!notice->IsWindowCompletelyClosed(), i == 0) << i;
            notice->OnAcceptButtonClick();
            // Gives the window time to close, so that the next round does not see the old notice
            // still on its way out.
            RunSeconds(1);
        }
        EXPECT_FALSE(Storage().SaveAll());
        failing(false);
        EXPECT_THAT(log, HasSubstr("The save cannot be written"));
        EXPECT_EQ(SaveFile(), before);
        // Three saves failed with 5 coins each, and all 15 are still in memory.
        EXPECT_EQ(Game().GetCoins(), coins + 15);
        // The next save writes what was kept in memory.
        EXPECT_TRUE(Storage().SaveAll());
        EXPECT_TRUE(notice->IsWindowCompletelyClosed());
        Restart();
        EXPECT_EQ(Game().GetCoins(), coins + 15);
    }
    EXPECT_THAT(Language::Get("Save.CannotWrite"), HasSubstr("can't be stored"));
}

// The notice shares one alert window with other questions. It must not overwrite a question
// already open or answer it in the player's place, and it is dropped if a save succeeds before it
// is shown.
TEST_F(SaveTest, TheNoticeOfASaveNotWrittenWaitsForAnotherAlertAndLeavesItsWordsAndItsAnswer)
{
    const Ref<UIMainController> windows = gametool::StageWindows();
    const auto alert = windows->GetWindow<UIAlertWindowPopup>(UIAlertWindowPopup::NameId);
    // Looks through all texts inside the window for the exact words, so it can tell which of the
    // two alerts is showing.
    const auto shows = [&alert](std::string_view words) {
        return std::ranges::any_of(alert->Owner()->GetComponentsInChildren<engine::Text>(),
                                   [&](const Ref<engine::Text>& text) { return text->GetText() == words; });
    };
    AlertPopupParameters question;
    question.TitleText = "Leave the clan?";
    question.ShowButtonAccept = question.ShowButtonDenied = true;
    alert->SetData(question);
    std::vector<PopupCallbackType> answers;
    alert->OpenPopup([&answers](const PopupCallbackParameters& answer) { answers.push_back(answer.CallbackType); });
    RunSeconds(1);

    Files::Delete(LocalStorage::SavePath());
    // A folder in the save's place makes the save fail without touching the limits or permissions
    // of the process.
    Files::CreateFolder(LocalStorage::SavePath() + "/kept");
    EXPECT_FALSE(Storage().SaveAll());
    RunSeconds(1);
    EXPECT_TRUE(shows("Leave the clan?"));
    EXPECT_FALSE(shows("Not saved"));
    alert->OnAcceptButtonClick();
    EXPECT_EQ(answers, std::vector{PopupCallbackType::Accepted});
    // Its turn comes once the question has gone.
    EXPECT_TRUE(RunUntil([&] { return alert->IsWindowCompletelyOpen(); }, 5));
    EXPECT_TRUE(shows("Not saved"));
    alert->OnAcceptButtonClick();
    // Accepting the notice must not reach the callback of the question, which has already had its
    // one answer.
    EXPECT_EQ(answers.size(), 1);

    // A save written before the notice's turn has come says nothing.
    alert->SetData(question);
    alert->OpenPopup([](const PopupCallbackParameters&) {});
    Files::DeleteFolder(LocalStorage::SavePath());
    // The notice above has been shown, so a successful save is needed first. The failure that
    // follows then has something new to tell and puts a notice in the queue.
    EXPECT_TRUE(Storage().SaveAll());
    Files::Delete(LocalStorage::SavePath());
    Files::CreateFolder(LocalStorage::SavePath() + "/kept");
    EXPECT_FALSE(Storage().SaveAll());
    Files::DeleteFolder(LocalStorage::SavePath());
    // This save succeeds while the question is still open, so the waiting notice is out of date.
    // Once the question closes, the window must stay closed.
    EXPECT_TRUE(Storage().SaveAll());
    alert->OnAcceptButtonClick();
    RunSeconds(2);
    EXPECT_TRUE(alert->IsWindowCompletelyClosed());
}

/// Prints a figure; run it on a release build with --gtest_also_run_disabled_tests.
TEST_F(SaveTest, DISABLED_CostOfSavingALateGame)
{
    constexpr int Saves = 100;
    PlayForAYear();
    // std::clock counts the processor time of this process, not the time on the wall, so waiting
    // for the disk hardly enters the figure. The result is the mean over the saves in
    // milliseconds.
    const std::clock_t start = std::clock();
    for (int i = 0; i < Saves; ++i)
        Storage().SaveAll();
    std::printf("%.2f ms of CPU for %zu bytes\n", 1000.0 * (std::clock() - start) / CLOCKS_PER_SEC / Saves,
                SaveFile().size());
}

TEST_F(SaveTest, TheTokenIsNotStoredInTheClearAndGoesWithThePlayersData)
{
    LocalStorage::SaveGameToken("secret-token");
    Files::Write(DataFolder() + "/Images/friend.png", "picture");
    KeyValueStore::Reload();
    EXPECT_EQ(LocalStorage::GetGameToken(), "secret-token");
    // Looks at the stored value itself, not at the getter's answer, since the getter gives the
    // token back in readable form.
    EXPECT_THAT(KeyValueStore::GetString(KelpConstants::GetKeyGameToken()), Not(HasSubstr("secret")));

    Storage().SaveAll();
    // The time 1 and number 2 are far from anything the present moment would give. Deleting must
    // therefore search for such files and not work out a current name.
    Files::Write(LocalStorage::UnreadablePath(1, 2), "rubbish");
    // A write under way on the file writer's thread does not bring its file back.
    const std::string queue = DataFolder() + "/analyticsOffline.json";
    // The contents take 50 milliseconds to produce, so the write is still pending or under way
    // when DeleteSave runs.
    FileWriter::Write(queue, [] {
        usleep(50'000);
        return std::string("events");
    });
    Local().DeleteSave();
    // Waits for the writer's queue to empty. A write that wrongly outlived the deletion would then
    // have made its file, and the next check would see it.
    FileWriter::Flush();
    EXPECT_FALSE(Files::Exists(queue));
    KeyValueStore::Reload();
    EXPECT_FALSE(LocalStorage::GetGameToken());
    EXPECT_FALSE(StorageController::SaveExists());
    EXPECT_FALSE(Files::Exists(LocalStorage::LastGoodPath()));
    EXPECT_FALSE(Files::Exists(LocalStorage::UnreadablePath(1, 2)));
    EXPECT_FALSE(Files::FolderExists(DataFolder() + "/Images"));
}

// A quest from an earlier day that was never finished must not block the story after a restart. It
// is completed on loading, and its followers are then opened.
TEST_F(SaveTest, QuestsAreRestoredAndThoseLeftBehindCompleted)
{
    using enum Quest::State;
    // Replaces the loaded quest text with three quests over two days. Finishing forgotten, on the
    // first day, starts done and next on the second.
    Assets::Load<TextAsset>("SettingsBundles/quests")->text = R"(<quests><mainstory><chapter id="training">
        <day><quest id="forgotten" questsOnStart="" questsOnFinish="done,next"/></day>
        <day><quest id="done" questsOnStart="" questsOnFinish=""/><quest id="next" questsOnStart="" questsOnFinish=""/></day>
    </chapter></mainstory></quests>)";
    Restart();
    const auto story = QuestSystem::Instance();
    story->GetQuestByName("done")->Status = Complete;
    // The story moves to the second day while forgotten, from the first, is still unfinished.
    story->GetCurrentChapter()->CurrentDayId = 2;
    Storage().SaveAll();
    EXPECT_EQ(Storage().Data().questData.quests.size(), 2u);

    Restart();
    // Asks for the instance on each call and does not use the story fetched before the restart,
    // whose quests hold the older state.
    const auto status = [](const char* id) { return QuestSystem::Instance()->GetQuestByName(id)->Status; };
    // The first quest was left behind and is completed, done keeps its saved state although it is
    // started again, and next becomes available because forgotten now counts as finished.
    EXPECT_THAT((std::array{status("forgotten"), status("done"), status("next")}),
                testing::ElementsAre(Complete, Complete, Available));
    EXPECT_EQ(QuestSystem::Instance()->GetCurrentChapter()->CurrentDayId, 2);
}

} // namespace
