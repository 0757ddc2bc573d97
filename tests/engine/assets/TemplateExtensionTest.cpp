/*
 * Embeds one template twice in a tower and checks that the references and event bindings written
 * in it resolve inside each copy, while overrides on one copy leave the other as it was. Bell is
 * described to the reflection system, so JSON can set its fields and bind its coroutine to an
 * event.
 */
#include "engine/data/OrderedMap.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

ENGINE_ENUM(Chime, Soft = 2, Loud);

struct Bell : Component {
    static void Describe(TypeBuilder<Bell>& type)
    {
        ENGINE_FIELDS(type, chime, partner, rung, tones);
        ENGINE_METHODS(type, Swing);
    }

    Routine Swing(int times)
    {
        for (int i = 0; i < times; ++i) {
            co_await Seconds(0.5);
            ++swings;
        }
    }

    Chime chime = Chime::Soft;
    Ref<Bell> partner;
    Event<> rung;
    OrderedMap<Chime, std::vector<float>> tones;
    int swings = 0;
};

ENGINE_TYPE(Bell, Component);

using TemplateExtensionTest = EngineTest;

TEST_F(TemplateExtensionTest, EachEmbeddedCopyKeepsItsOwnReferencesAndTakesOverrides)
{
    AddAsset("tower/Pair.mould", R"json({"Bell": {"partner": "Small", "rung": "Small:Swing(2)", "tones": {"Loud": [1]}},
                                         "children": {"Small": {"Bell": {}}, "Rope": {}}})json");
    const auto tower = Build(R"({"children": {"A": "tower/pair",
        "B": {"extends": "tower/Pair", "Bell": {"chime": "Loud"}, "children": {"Rope": null}}}})");

    const auto b = tower->Find("B")->GetComponent<Bell>();
    EXPECT_EQ(b->chime, Chime::Loud);
    EXPECT_EQ(b->tones.at(Chime::Loud).size(), 1u);
    EXPECT_EQ(b->partner->Owner(), tower->Find("B/Small"));
    EXPECT_TRUE(tower->Find("A/Rope"));
    // A null child in the override removes the inherited one, from B alone.
    EXPECT_FALSE(tower->Find("B/Rope"));

    b->rung.Raise();
    // Swing waits half a second before each count, so two swings fit in the second run below.
    RunSeconds(1);
    EXPECT_EQ(b->partner->swings, 2);
    EXPECT_EQ(tower->Find("A/Small")->GetComponent<Bell>()->swings, 0);
}

} // namespace
