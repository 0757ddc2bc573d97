#include "engine/graphics/Atlas.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Placement {
    glm::ivec2 size;
    bool taken;
    glm::ivec2 corner;
};

TEST(AtlasTest, APageWithNoHeightLeftStillTakesPicturesIntoTallerShelves)
{
    // Shelves of 60 and 36 rows leave 4 rows: a picture of 20 rows gets no shelf of its own there, and so that it need
    // not go to another page, it sits on the lowest shelf that has room beside what is on it.
    AtlasPage page(glm::ivec2(100));
    const Placement placements[] = {
        {{10, 60}, true, {0, 0}},  {{10, 36}, true, {0, 60}}, {{20, 20}, true, {10, 60}},
        {{30, 50}, true, {10, 0}}, {{71, 30}, false, {}},     {{60, 30}, true, {30, 60}},
        {{5, 70}, false, {}},      {{50, 2}, true, {0, 96}},  {{40, 10}, true, {40, 0}},
    };
    for (const Placement& placement : placements) {
        Picture picture(placement.size.x, placement.size.y);
        EXPECT_EQ(page.TryAdd(picture), placement.taken) << placement.size.x << "x" << placement.size.y;
        if (placement.taken)
            EXPECT_EQ(page.Pieces().back().corner, placement.corner) << placement.size.x << "x" << placement.size.y;
    }
}

} // namespace
} // namespace engine
