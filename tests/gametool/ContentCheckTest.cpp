#include "gametool/content/ContentCheck.h"

#include "engine/reflect/Describe.h"
#include "support/EngineTest.h"

namespace gametool {
namespace {

using namespace engine;
using testing::HasSubstr;

struct Shelf {
    static void Describe(TypeBuilder<Shelf>& type) { ENGINE_REQUIRED(type, label); }

    std::string label;
};

struct TestCupboard : Component {
    static void Describe(TypeBuilder<TestCupboard>& type)
    {
        ENGINE_REQUIRED(type, door);
        ENGINE_FIELDS(type, shelves);
    }

    void OnCreate() override { throw Error("needs the running game"); }

    Ref<SceneObject> door;
    std::vector<Shelf> shelves;
};

ENGINE_TYPE(TestCupboard, Component);

using ContentCheckTest = EngineTest;

TEST_F(ContentCheckTest, ReportsEveryFaultOnceWithItsFileAndField)
{
    const std::pair<const char*, const char*> files[] = {
        {"Good.mould", R"({"TestCupboard": {"door": "."}})"},
        {"Base.mould", R"({"abstract": true, "TestCupboard": {}})"},
        {"Many.mould", R"({"templates": {"Bare": {"TestCupboard": {}}}})"},
        {"Room.scene", R"({"children": {"C": {"TestCupboard": {"door": ".", "shelves": [{"label": "a"}, {}]}}}})"},
        {"Art.mould", R"({"SpriteRenderer": {"sprite": "missing"}})"},
        {"broken.json", "{"},
        {"broken.xml", "<a>"},
        {"broken.png", "no picture"},
        {"broken.svg", "<svg"},
    };
    AssetSource source;
    for (const auto& [name, contents] : files)
        source.AddFile(name, [contents] { return contents; });

    EXPECT_EQ(CheckContent(source), std::ssize(files));
    EXPECT_THAT(TakeErrors(), testing::UnorderedElementsAre(
                                  "Many.mould: Bare: TestCupboard: door: is required but empty",
                                  "Room.scene: Room/C: TestCupboard: shelves: label: is required but empty",
                                  HasSubstr("Art.mould: Art: SpriteRenderer.sprite"), HasSubstr("broken.json"),
                                  HasSubstr("broken.xml"), HasSubstr("broken.png"), HasSubstr("broken.svg")));
}

} // namespace
} // namespace gametool
