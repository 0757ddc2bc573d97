/*
 * Covers the data helpers: weighted collections, dictionaries stored as lists, list comparison and
 * copying, and tile filter matching. Collections and dictionaries are built from JSON, changed in
 * memory and then drawn from or written back, which shows what is cached and what is dropped. The
 * list helpers are tested on small literals whose duplicates and lengths matter.
 */
#include "core/CoreExtensions.h"
#include "core/Filter.h"
#include "core/collections/SerializableDictionary.h"
#include "core/collections/WeightedCollection.h"

namespace {

using engine::Json;
using testing::ElementsAre;

struct Prize : IWeightObject {
    static void Describe(engine::TypeBuilder<Prize>& type) { ENGINE_FIELDS(type, weight); }
    float Weight() const override { return weight; }
    float weight = 1;
};

TEST(WeightedCollection, WeightsAreReadOnceUntilInit)
{
    auto prizes = engine::FromJson<WeightedCollection<std::shared_ptr<Prize>>>(
        Json::Parse(R"({"_collection": [{"weight": 0}, {"weight": 3}]})"));
    // The first weighted draw works without a call to Init. The prize pushed afterwards has weight
    // 1, but weighted draws do not see it yet.
    EXPECT_EQ(prizes.GetRandomWeightedItem()->weight, 3);
    prizes.Collection().push_back(std::make_shared<Prize>());

    const auto drawn = [&](bool weighted) {
        std::set<int> indices;
        // The call writes the drawn position into index, so a hundred draws collect the reachable
        // positions.
        for (int i = 0, index = 0; i < 100; ++i) {
            weighted ? prizes.GetRandomWeightedItem(index) : prizes.GetRandomItem(index);
            indices.insert(index);
        }
        return indices;
    };
    EXPECT_THAT(drawn(true), ElementsAre(1));
    // Unweighted draws use the current size and ignore weights, so both the zero-weight prize and
    // the new one turn up.
    EXPECT_THAT(drawn(false), ElementsAre(0, 1, 2));
    prizes.Init();
    // The weights are now 0, 3 and 1, which leaves position 0 unreachable.
    EXPECT_THAT(drawn(true), ElementsAre(1, 2));
    EXPECT_THROW(WeightedCollection<Prize>().GetRandomWeightedItem(), std::out_of_range);
}

TEST(SerializableDictionary, IsStoredAsTwoLists)
{
    using Dictionary = SerializableDictionary<int, std::string>;
    // There are three keys but two values, so key 9 has no partner and is dropped on reading. The
    // new key 1 is written after 7 and 2, in insertion order and not sorted.
    auto dictionary = engine::FromJson<Dictionary>(Json::Parse(R"({"_keys": [7, 2, 9], "_values": ["a", "b"]})"));
    dictionary[1] = "c";
    EXPECT_EQ(engine::ToJson(dictionary).Dump(), R"({"_keys":[7,2,1],"_values":["a","b","c"]})");
    // A repeated key makes the whole parse fail; neither value wins.
    EXPECT_FALSE(engine::TryParseJson<Dictionary>(R"({"_keys": [1, 1], "_values": ["a", "b"]})"));
}

TEST(CoreExtensions, ListsAreComparedAndCopiedByItem)
{
    std::vector list = {9};
    // Copy replaces the old 9. The merge then drops the repeated 1 and accepts null for the second
    // list.
    CoreExtensions::Copy(list, {1, 2, 1, 3});
    EXPECT_THAT(*CoreExtensions::MergeList(&list, nullptr), ElementsAre(1, 2, 3));
    EXPECT_FALSE(CoreExtensions::Equal_EveryItem({1, 1, 2}, list));
    list = {2, 1, 2};
    EXPECT_TRUE(CoreExtensions::Equal_EveryItem({1, 2, 2}, list));
    // The comparison uses up its second argument: matched items are taken out, so pass a copy if
    // the list is still needed.
    EXPECT_TRUE(list.empty());

    std::vector<std::vector<bool>> grid = {{false}, {false}};
    // The target's shape is kept. Its rows have one cell, so the second column of the source is
    // not copied.
    CoreExtensions::Copy(grid, {{true, false}, {true, false}});
    EXPECT_THAT(grid, ElementsAre(ElementsAre(true), ElementsAre(true)));
}

TEST(TileFilter, ASharedGroupOverridesTheBits)
{
    EXPECT_TRUE(TileFilter::Match({}, {}));
    EXPECT_FALSE(TileFilter::Match({}, {1, 2}));
    // Equal values on both sides are not enough: this pair fails with -1 in third place, while the
    // next one matches with a shared 2 there.
    EXPECT_FALSE(TileFilter::Match({1, 1, -1}, {1, 1, -1}));
    EXPECT_TRUE(TileFilter::Match({1, 0, 2}, {1, 0, 2}));
}

} // namespace
