/*
 * Checks that archives read back unchanged and that damaged ones are reported.
 */
#include "engine/data/Zip.h"

#include "engine/data/Random.h"

namespace engine {
namespace {

// The length is given for "raw", because its first byte is a zero that would end a plain literal.
const ZipEntries Sample = {{"empty", ""}, {"levels/é.xml", std::string(200'000, 'x')}, {"raw", {"\0\1\2", 3}}};

TEST(Zip, ReadsBackWhatItWrote)
{
    EXPECT_EQ(ReadZip(WriteZip(Sample), "sample"), Sample);
    EXPECT_EQ(ReadZip(WriteZip({}), "sample"), ZipEntries());
}

TEST(Zip, DamageGivesAnErrorThatNamesTheFileAndNeverWrongContents)
{
    const std::string good = WriteZip(Sample);
    for (size_t size = 0; size < good.size(); ++size)
        EXPECT_ANY_THROW(ReadZip(good.substr(0, size), "town.bundle")) << size;

    RandomGenerator random;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        std::string damaged = good;
        // The mask runs from 1 to 255, never 0, so the chosen byte really changes.
        damaged[random.Range(0, static_cast<int>(good.size()))] ^= static_cast<char>(random.Range(1, 256));
        try {
            // A changed byte may leave the archive readable, but then the contents must be intact.
            EXPECT_TRUE(ReadZip(damaged, "town.bundle") == Sample) << attempt;
        } catch (const std::exception& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("town.bundle"));
        }
    }
}

} // namespace
} // namespace engine
