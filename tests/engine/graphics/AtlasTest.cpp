#include "engine/graphics/Atlas.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Placement {
    glm::ivec2 size;
    bool taken;
    glm::ivec2 corner;
};

void ExpectPlaced(AtlasPage& page, std::span<const Placement> placements)
{
    for (const Placement& placement : placements) {
        Picture picture(placement.size.x, placement.size.y);
        EXPECT_EQ(page.TryAdd(picture), placement.taken) << placement.size.x << "x" << placement.size.y;
        if (placement.taken)
            EXPECT_EQ(page.Pieces().back().corner, placement.corner) << placement.size.x << "x" << placement.size.y;
    }
}

TEST(AtlasTest, APageTakesPicturesIntoTheRoomBesideAndBelowOthersToItsLastPixel)
{
    // Each picture takes the place where its bottom lies highest; what fits nowhere is refused, and the rest fill the
    // page whole.
    AtlasPage page(glm::ivec2(100));
    const Placement placements[] = {
        {{60, 40}, true, {0, 0}}, {{40, 20}, true, {60, 0}},  {{30, 30}, true, {60, 20}},
        {{50, 70}, false, {}},    {{60, 60}, true, {0, 40}},  {{10, 80}, true, {90, 20}},
        {{41, 10}, false, {}},    {{30, 50}, true, {60, 50}}, {{1, 1}, false, {}},
    };
    ExpectPlaced(page, placements);
    ASSERT_EQ(page.Bands().size(), 1);
    EXPECT_EQ(page.Bands().front().height, 100);
}

TEST(AtlasTest, NoPieceCrossesFromOneBandIntoAnother)
{
    // Bands of 512 rows, and one of 1024 for a piece taller than that, each taking what fits in it later.
    AtlasPage page(glm::ivec2(64, 2048));
    const Placement placements[] = {
        {{64, 300}, true, {0, 0}},   {{64, 300}, true, {0, 512}},  {{64, 600}, true, {0, 1024}},
        {{64, 200}, true, {0, 300}}, {{64, 400}, true, {0, 1624}}, {{64, 100}, true, {0, 812}},
        {{64, 120}, false, {}},
    };
    ExpectPlaced(page, placements);
    ASSERT_EQ(page.Bands().size(), 3);
    EXPECT_EQ(page.Bands()[1].top, 512);
    EXPECT_EQ(page.Bands()[2].top, 1024);
    EXPECT_EQ(page.Bands()[2].height, 1024);
    EXPECT_EQ(page.BandOf(1023), 1);
    EXPECT_EQ(page.BandOf(1624), 2);
}

TEST(AtlasTest, ArtOfManySizesFillsMostOfTheBandsThatItReaches)
{
    // The bands that a device holds cost their whole width, however little of it art takes: pictures of many sizes,
    // like a screen's art, must leave little of them empty.
    AtlasPage page(glm::ivec2(4096));
    std::uint32_t state = 12345;
    const auto next = [&](int below) {
        state = state * 1103515245 + 12345;
        return static_cast<int>((state & 0x7fffffff) % below);
    };
    std::size_t art = 0;
    for (int count = 0; count < 600; ++count) {
        Picture picture(8 + next(300), 8 + next(200));
        art += picture.Pixels().size();
        ASSERT_TRUE(page.TryAdd(picture));
    }
    std::size_t rows = 0;
    for (const AtlasPage::Band& band : page.Bands())
        rows += band.height;
    EXPECT_GE(static_cast<double>(art) / (rows * 4096), 0.75) << rows << " rows";
}

} // namespace
} // namespace engine
