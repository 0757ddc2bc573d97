// Shipped content files, cut short or garbled, read the way the game reads them: whatever the game says of such a file
// names it, and the content check refuses it too.

#include "content/localization/Language.h"
#include "engine/assets/Assets.h"
#include "engine/base/Folders.h"
#include "engine/data/Files.h"
#include "gametool/content/ContentCheck.h"
#include "match3/level/LevelLoadController.h"
#include "quests/QuestSystem.h"
#include "quests/journal/JournalController.h"
#include "server/services/SocialServices.h"
#include "shop/iap/IapController.h"
#include "social/mail/MailSystem.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::HasSubstr;

namespace {

// Ties a shipped file, by its path under the assets folder, to the call that makes the game read
// it. The same path finds the shipped text, names the damaged asset that takes its place, and is
// what the messages are searched for.
struct Reader {
    const char* file;
    std::function<void()> read;
};

// The test parameters are indexes into this table, so a new row brings two more cases by itself.
// Case names are built from the file stem, which therefore has to differ from row to row.
const Reader Readers[] = {
    {"SettingsBundles/StoreProductsData.txt", [] { IapController::CreateInstance(false); }},
    {"SettingsBundles/mails.xml", [] { MailSystem mails; }},
    {"SettingsBundles/quests.xml", [] { QuestSystem().ReadXml(); }},
    {"SettingsBundles/journal.xml", [] { JournalController().ReadXml(); }},
    {"achievementsData.json", [] { SocialServices::Init(); }},
    {"texts/en/shop.xml", [] { Language::Get("Shop.Title", "Shop"); }},
    {"lang_en/Languages/Text/en_language_all.xml", [] { Language::Get("Shop.Title", "Shop"); }},
    {"leveldesign/MainLevels/st001.xml", [] { Match3Engine::LevelLoadController::GetFieldData(1); }},
    {"leveldesign/Match3Levels.xml",
     [] { Match3Engine::LevelLoadController::SetLevelsBalanceDataFromResourcesOrPersistent(); }},
    {"effects/GlowFlash.mould", [] { Assets::BuiltIn().LoadFile("effects/GlowFlash.mould"); }},
    {"match3/chips/chip.clips", [] { Assets::BuiltIn().LoadFile("match3/chips/chip.clips"); }},
};

enum class Damage { CutShort, Garbled };

/// The file's first half, or its text with a stray run of markup in the middle.
std::string Damaged(const std::string& text, Damage damage)
{
    const size_t middle = text.size() / 2;
    // With a text of ten bytes, CutShort keeps the first five, while Garbled keeps all ten and
    // puts five stray characters after the fifth.
    return damage == Damage::CutShort ? text.substr(0, middle)
                                      : text.substr(0, middle) + "<\"{]>" + text.substr(middle);
}

class DamagedContentTest : public EngineTest, public testing::WithParamInterface<std::tuple<size_t, Damage>> {};

TEST_P(DamagedContentTest, WhatTheGameSaysNamesTheFileAndTheCheckRefusesIt)
{
    const auto [index, damage] = GetParam();
    const Reader& reader = Readers[index];
    const std::string text = Files::Read(ProjectFolder() + "/assets/" + reader.file).value();
    const std::string damaged = Damaged(text, damage);
    // The damaged text has to be in place before the reader runs, or the game would read the
    // shipped file.
    AddAsset(reader.file, damaged);

    std::vector<std::string> said;
    SetLogEnabled(true);
    SetLogEchoed(false);
    // The listener writes into a local vector through a reference, so it is removed as soon as the
    // reader is done.
    const int listener = AddLogListener([&said](LogLevel level, const std::string& line) {
        if (level != LogLevel::Info)
            said.push_back(line);
    });
    Guarded(reader.read);
    RemoveLogListener(listener);
    SetLogEnabled(false);
    // Errors reach the test apart from the log, and both count as something said. Taking them here
    // also keeps them out of the list that the content check fills below.
    for (std::string& error : TakeErrors())
        said.push_back(std::move(error));
    // An empty list would let the loop below pass without looking at anything, hence an assertion
    // that ends the test.
    ASSERT_FALSE(said.empty()) << "the game took the damaged " << reader.file;
    for (const std::string& line : said)
        EXPECT_THAT(line, HasSubstr(reader.file));

    AssetSource source;
    // The source holds this one file, so what the check refuses cannot come from other content.
    source.AddFile(reader.file, [damaged] { return damaged; });
    gametool::CheckContent(source);
    const std::vector<std::string> refused = TakeErrors();
    ASSERT_FALSE(refused.empty()) << "the content check took the damaged " << reader.file;
    for (const std::string& line : refused)
        EXPECT_THAT(line, HasSubstr(reader.file));
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedContentTest,
                         testing::Combine(testing::Range(size_t{0}, std::size(Readers)),
                                          testing::Values(Damage::CutShort, Damage::Garbled)),
                         [](const testing::TestParamInfo<DamagedContentTest::ParamType>& info) {
                             std::string name = Files::StemOf(Readers[std::get<0>(info.param)].file);
                             // GoogleTest accepts letters, digits and underscores in a case name,
                             // so other characters of the stem are replaced.
                             std::ranges::replace_if(name, [](char c) { return !std::isalnum(c); }, '_');
                             return name + (std::get<1>(info.param) == Damage::CutShort ? "_CutShort" : "_Garbled");
                         });

} // namespace
