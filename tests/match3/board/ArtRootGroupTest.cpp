/*
 * Builds groups of three sprite renderers from scene text, moves them between layers and depths as
 * one piece, and compares the orders read from the renderers themselves.
 */
#include "match3/board/art/ArtRootGroup.h"

#include "engine/graphics/SpriteRenderer.h"
#include "match3/board/art/ArtRootDummy.h"
#include "support/EngineTest.h"

using namespace Match3Engine;

using ArtRootGroupTest = EngineTest;

TEST_F(ArtRootGroupTest, OrdersItsRenderersFromFrontToBack)
{
    const auto group = [](std::string_view lastLayer) {
        // Braces are doubled because fmt would read single ones as placeholders; the lone pair
        // takes the layer of C.
        return Build(fmt::format(R"({{"ArtRootGroup": {{"renderers": ["A", "B", "C"]}}, "children": {{
            "A": {{"SpriteRenderer": {{}}}}, "B": {{"SpriteRenderer": {{}}}},
            "C": {{"SpriteRenderer": {{"sortingLayer": "{}"}}}}}}}})",
                                 lastLayer))
            ->GetComponent<ArtRootGroup>();
    };
    const auto orders = [](Ref<ArtRootGroup> art) {
        std::vector<int> all;
        for (const auto& renderer : art->renderers)
            all.push_back(renderer->SortingOrder());
        return all;
    };

    const Ref<ArtRootGroup> art = group("Default");
    art->SetOrderLayer(30);
    // The given order goes to the first renderer and drops by one per place: 30, 29, 28.
    EXPECT_EQ(orders(art), (std::vector{30, 29, 28}));
    EXPECT_EQ(art->GetOrderLayer(), 30);
    art->SetLayer("Particles");
    EXPECT_EQ(art->GetLayer(), "Particles");

    const Ref<ArtRootGroup> mixed = group("Particles");
    // C sits on another layer than A and B, so the group has no single layer to report. Setting
    // the order still works.
    EXPECT_THROW(mixed->GetLayer(), engine::Error);
    mixed->SetOrderLayer(5);
    EXPECT_EQ(orders(mixed), (std::vector{5, 4, 3}));

    const Ref<ArtRootDummy> fixed = Make<ArtRootDummy>();
    fixed->SetOrderLayer(3);
    fixed->SetLayer("Particles");
    EXPECT_EQ(std::pair(fixed->GetLayer(), fixed->GetOrderLayer()), std::pair(std::string("Default"), 20));
}
