/*
 * Feeds JSON assets to the loader and checks the objects, settings and errors that come out.
 * Templates are tested for overriding what they extend and embed, for running hooks on instances
 * alone, and for naming the place of a fault. The settings types form a small hierarchy, so that
 * one asset can be loaded and referenced through its base type.
 */
#include "engine/assets/Template.h"

#include "engine/reflect/Describe.h"
#include "support/ProbeTest.h"

namespace engine {
namespace {

struct TestRules : Resource {
    static void Describe(TypeBuilder<TestRules>& type) { ENGINE_FIELDS(type, lives, next); }

    int lives = 5;
    Asset<TestRules> next;
};

struct TestHardRules : TestRules {
    static void Describe(TypeBuilder<TestHardRules>& type) { ENGINE_FIELDS(type, penalty); }

    int penalty = 0;
};

ENGINE_TYPE(TestRules, Resource);
ENGINE_TYPE(TestHardRules, TestRules);

using TemplateTest = ProbeTest;

TEST_F(TemplateTest, OverridesReachIntoWhatIsExtendedAndEmbedded)
{
    // "/" names the root of the template itself, so in each embedded copy it must resolve to that
    // copy's owner, as the check of `objects` shows for Right.
    AddAsset("test/Part.mould", R"({"Probe": {"number": 1, "objects": ["/", "Dot"]}, "children": {"Dot": {}}})");
    AddAsset("test/Frame.mould", R"({"scale": 2, "children": {"Left": "./Part", "Right": "./part", "Spare": {}}})");
    // Names ignore case. The key "Right/Extra" adds a child by path below an embedded template,
    // and null removes Spare, which leaves two children.
    const auto root = Build(R"({"extends": "TEST/frame", "position": [1, 2], "children": {
        "Right": {"Probe": {"number": 2, "other": "../Left"}}, "Right/Extra": {}, "Spare": null}})");

    const auto left = root->Find("Left")->GetComponent<Probe>(), right = root->Find("Right")->GetComponent<Probe>();
    EXPECT_EQ(root->ChildCount(), 2);
    // The scale of 2 comes from the extended Frame and reaches the added grandchild.
    EXPECT_EQ(root->Find("Right/Extra")->WorldScale(), Vec3(2));
    EXPECT_EQ(left->number, 1);
    EXPECT_EQ(right->number, 2);
    EXPECT_EQ(right->other, left);
    EXPECT_EQ(right->objects, (std::vector{right->Owner(), root->Find("Right/Dot")}));
    EXPECT_EQ(LoadTemplate<Probe>("test/Part")->number, 1);
}

TEST_F(TemplateTest, HooksRunOnInstancesOnlyAndFindTheirBindingsInPlace)
{
    // "@#Shot" names a template kept in the same file, here from within Shot itself, so loading
    // has to cope with a reference to what is still being loaded.
    AddAsset("test/Bound.mould", R"j({"name": "top", "children": {
        "a": {"Probe": {"onCreate": ["Hit(self)", "b:Hit(\"7\")"], "other": "@test/Bound#Shot"}}, "b": {"Probe": {}}},
        "templates": {"Shot": {"Probe": {"other": "@#Shot"}}}})j");
    const auto source = LoadTemplate("test/Bound");
    // Loading runs no hooks, and the template's probes stay out of searches, even those that
    // include inactive objects.
    EXPECT_EQ(Notes(), "");
    EXPECT_THAT(SceneObject::FindAll<Probe>(Inactive::Include), testing::IsEmpty());

    // The binding "b:Hit" was written with the old name. It still reaches the right object in the
    // copy, which shows that it is not looked up by name again at instantiation.
    source->Find("b")->SetName("renamed");
    const auto instance = Instantiate(source);
    EXPECT_EQ(Notes(), "a.create a.self renamed.7 a.enable renamed.create renamed.enable");
    EXPECT_TRUE(instance->GetComponentInChildren<Probe>()->other->Owner()->IsTemplate());
}

TEST_F(TemplateTest, EachFaultIsReportedWithItsFileAndPlace)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Probe": {)", "parse error"},
        {R"({"Prob": {}})", "no component type \"Prob\""},
        {R"({"children": {"Kid": {"Probe": {"numbr": 1}}}})", "Kid: Probe.numbr"},
        {R"({"Probe": {"number": "many"}})", "number: expected a number"},
        {R"({"Probe": {"other": "Nobody"}})", "no object \"Nobody\""},
        {R"({"Probe": {"other": "Kid"}, "children": {"Kid": {}}})", "\"Kid\" has no Probe"},
        {R"({"Probe": {"onCreate": "Miss"}})", "method of \"Miss\""},
        {R"({"extends": "Nothing"})", "no template \"Nothing\""},
        {R"({"children": {"Again": "test/Bad"}})", "extends itself"},
    };
    for (const auto& [text, problem] : cases) {
        // Each round replaces the same asset, so the load must see the new text. Exactly one error
        // may result, with both the file and the place or cause in it.
        AddAsset("test/Bad.mould", text);
        LoadTemplate("test/Bad");
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::AllOf(testing::HasSubstr("test/Bad.mould"),
                                                                      testing::HasSubstr(problem))));
    }
}

TEST_F(TemplateTest, SettingsAreSharedPolymorphicAndMayNameOneAnother)
{
    AddAsset("test/Easy.asset", R"({"type": "TestRules", "next": "./Hard"})");
    AddAsset("test/Hard.asset", R"({"type": "TestHardRules", "lives": 1, "penalty": 3, "next": "./Easy"})");
    const auto easy = Assets::Load<TestRules>("test/easy");
    const auto hard = Assets::Load<TestHardRules>("test/Hard");
    ASSERT_TRUE(easy && hard);
    // The two assets name each other, so each must be reachable before its own fields are
    // complete. `next` is declared with the base type and yet holds the derived one.
    EXPECT_EQ(easy->next, hard);
    EXPECT_EQ(hard->next, easy);
    EXPECT_EQ(std::pair(hard->lives, hard->penalty), std::pair(1, 3));
    // An asset of the base type is not handed out as the derived type; the load gives null, as it
    // does for a missing file.
    EXPECT_FALSE(Assets::Load<TestHardRules>("test/Easy"));
    EXPECT_FALSE(Assets::Load<TestRules>("test/Missing"));
}

} // namespace
} // namespace engine
