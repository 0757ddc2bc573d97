/*
 * Sets and checks what the player owns, and reads or damages the save file. Names of goods pass
 * through Owned, which knows coins, stars and lives and takes any other name for a booster. `mark`
 * notes a count and an amount due in one shared Mark, and `paid` later compares the player's count
 * with it, so `mark` must run first.
 */
#include "core/KelpConstants.h"
#include "engine/data/Files.h"
#include "game/GameController.h"
#include "game/PersistentManagers.h"
#include "game/settings/DeploymentSettings.h"
#include "gametool/script/Script.h"
#include "gametool/script/Targets.h"
#include "match3/input/ControlAssistant.h"
#include "match3/session/SessionAssistant.h"
#include "player/ProgressData.h"
#include "player/save/LocalStorage.h"
#include "player/save/SaveUserData.h"
#include "player/save/StringCipher.h"

namespace gametool {
namespace {

BoosterType BoosterNamed(const std::string& name)
{
    // The name must equal the enumerator's name exactly, including its case.
    for (int i = 0; i < BoosterTypeCount; ++i)
        if (engine::EnumName(static_cast<BoosterType>(i)) == name)
            return static_cast<BoosterType>(i);
    throw Failure("'{}' is nothing that a player can own", name);
}

// An unknown name falls through to BoosterNamed, which throws; that includes "unlimited-lives",
// which can be set but not counted.
int Owned(const std::string& name)
{
    const auto game = GameController::Instance();
    if (name == "coins")
        return game->GetCoins();
    if (name == "stars")
        return game->GetStars();
    return name == "lives" ? game->GetHearts() : game->GetBoosterCount(BoosterNamed(name));
}

void Own(Arguments& arguments)
{
    // This comes before the controller is fetched, because the controller is used below without a
    // null check.
    CreatePersistentManagers();
    const auto game = GameController::Instance();
    const int wanted = arguments.Integer();
    const std::string name = arguments.Word();
    if (name == "coins" || name == "stars") {
        game->SetCurrency(wanted, name == "coins" ? SoftCurrencyType::Coins : SoftCurrencyType::Stars);
    } else if (name == "unlimited-lives") {
        // So many minutes of them from now, the count of lives left alone.
        game->GetProgress().EndInfinityLives();
        // Zero minutes just ends the unlimited lives. Five minutes are passed on as 300.
        if (wanted > 0)
            game->UseInfinityLives(wanted * 60);
        game->UpdateInfinityLives();
    } else if (name == "lives") {
        // Adding the full count first lets the loop only ever take lives away. From 3 lives with 5
        // wanted, the count goes to 8 if all are added, and then down to 5.
        game->AddHearts(wanted);
        while (game->GetHearts() > wanted)
            game->RemoveOneHeart();
    } else {
        // Passes the difference, which may be negative: owning 4 with 1 wanted adds -3.
        game->AddBooster(BoosterNamed(name), wanted - Owned(name));
    }
}

bool Owns(Arguments& arguments, std::string& seen)
{
    const int wanted = arguments.Integer();
    const int owned = Owned(arguments.Word());
    seen = std::to_string(owned);
    return owned == wanted;
}

/// What `mark` noted: what the player owned then, and what was due to come.
struct Mark {
    // Empty until the first mark, which HasBeenPaid reports as "nothing".
    std::string name;
    int owned = 0;
    // Stays 0 when `mark` is given no object, so `paid` then asks for an unchanged count.
    int due = 0;
};

// The one mark that both the command and the condition use; a new mark replaces the old one.
Mark& LastMark()
{
    static Mark mark;
    return mark;
}

/// The number that a visible text within the object shows, as "x3", "×1 300" or "47".
int ShownNumber(const std::string& pattern)
{
    const auto object = RequireObject(pattern);
    for (const VisibleText& text : VisibleTexts()) {
        std::string digits;
        // Everything but the digits 0 to 9 is dropped and the rest joined, so "×1 300" gives 1300.
        // The first text within the object that has a digit wins, and a number too large for an
        // int makes stoi throw.
        std::ranges::copy_if(text.words, std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
        if (text.object->IsInside(object) && !digits.empty())
            return std::stoi(digits);
    }
    throw Failure("{} shows no number", pattern);
}

void MarkCommand(Arguments& arguments)
{
    const std::string name = arguments.Word();
    const int due = arguments.IsEmpty() ? 0 : ShownNumber(arguments.Word());
    // The new mark is built in full before it is assigned, so if Owned throws, the earlier mark
    // stays as it was.
    LastMark() = {name, Owned(name), due};
}

bool HasBeenPaid(Arguments& arguments, std::string& seen)
{
    const Mark& mark = LastMark();
    const std::string name = arguments.Word();
    // Counts of different goods cannot be compared, so another name is a failure and not merely
    // false.
    if (name != mark.name)
        throw Failure("the last mark noted {}, not {}", mark.name.empty() ? "nothing" : mark.name, name);
    const int owned = Owned(name);
    // With 100 at the mark, 50 due and 120 now, this reads "120, which is 20 more than at the mark
    // and not 50". Only exactly 150 passes; an overpayment fails too.
    seen = fmt::format("{}, which is {} more than at the mark and not {}", owned, owned - mark.owned, mark.due);
    return owned == mark.owned + mark.due;
}

bool HasSavedLevel(Arguments& arguments, std::string& seen)
{
    const int wanted = arguments.Integer();
    // A missing save makes the condition false, while one that cannot be read throws.
    if (!engine::Files::Exists(LocalStorage::SavePath())) {
        seen = "no save";
        return false;
    }
    const auto save = LocalStorage().GetLocalSaves();
    if (!save)
        throw Failure("the save cannot be read");
    seen = std::to_string(save->progressData.Match3Level);
    return save->progressData.Match3Level == wanted;
}

/// Damages the save file as a disk or another program might: a flipped byte, a cut, or the level as a word; or puts a
/// folder in its place, which no save can be written over.
void DamageSave(Arguments& arguments)
{
    const std::string how = arguments.Word();
    if (how == "folder") {
        // The file has to go first, since its path becomes a folder. The folder inside it keeps
        // that path from being empty.
        engine::Files::Delete(LocalStorage::SavePath()).OrThrow();
        engine::Files::CreateFolder(LocalStorage::SavePath() + "/in-the-way").OrThrow();
        return;
    }
    std::string bytes = engine::Files::Read(LocalStorage::SavePath()).value_or("");
    // A missing file and an empty one are treated alike. Past this point there is at least one
    // byte, so the middle index is valid.
    if (bytes.empty())
        throw Failure("there is no save to damage");
    if (how == "flip") {
        // Inverts all eight bits, so the byte is sure to change: 0x41 becomes 0xBE.
        bytes[bytes.size() / 2] ^= '\xFF';
    } else if (how == "cut") {
        bytes.resize(bytes.size() / 2);
    } else if (how == "retype") {
        // The level can only be edited in plain text. An encrypted save is encrypted again with
        // the same pass phrase, so that it still decrypts and only the level's type is wrong.
        const bool plain = LocalStorage::DontEncryptLocalSaves();
        const std::string& passPhrase = KelpConstants::Deployment().PPCake;
        std::string text = plain ? bytes : StringCipher::Decrypt(bytes, passPhrase);
        const std::string field = "\"Match3Level\":";
        const size_t place = text.find(field);
        if (place == text.npos)
            throw Failure("the save holds no level");
        text.insert(place + field.size(), "\"level ");
        // The 7 is the length of the text just inserted, so the search starts at the first digit
        // and the closing quote lands behind the last: "Match3Level":12 becomes
        // "Match3Level":"level 12". The number must directly follow the colon.
        text.insert(text.find_first_not_of("0123456789", place + field.size() + 7), "\"");
        bytes = plain ? text : StringCipher::Encrypt(text, passPhrase);
    } else {
        throw Failure("a save is damaged by flip, cut, retype or folder, not '{}'", how);
    }
    engine::Files::Write(LocalStorage::SavePath(), bytes).OrThrow();
}

bool IsPlayable(Arguments&, std::string&)
{
    return Match3Engine::SessionAssistant::IsPlaying() && !Match3Engine::ControlAssistant::IsLocked();
}

const Registered<ScriptCommand> commands{
    {"own", "COUNT coins|stars|lives|BOOSTER | MINUTES unlimited-lives",
     "Leaves the player with exactly that many, or with unlimited lives for so many minutes.", Own},
    {"mark", "coins|stars|lives|BOOSTER [OBJECT]",
     "Notes how many the player owns, and as many again as the object shows as due, for `paid`.", MarkCommand},
    {"damage-save", "flip|cut|retype|folder",
     "Damages the save file: flips its middle byte, cuts it in half, makes its level a word, or puts a folder in its "
     "place.",
     DamageSave},
};
const Registered<Condition> conditions{
    {"owns", "COUNT coins|stars|lives|BOOSTER", "The player has exactly that many.", Owns},
    {"playable", "", "The level runs and takes input.", IsPlayable},
    {"paid", "coins|stars|lives|BOOSTER", "The player owns what the last `mark` noted, and what it saw due on top.",
     HasBeenPaid},
    {"saved-level", "NUMBER", "The save in the data folder holds that level as the one to play next.", HasSavedLevel},
};

} // namespace
} // namespace gametool
