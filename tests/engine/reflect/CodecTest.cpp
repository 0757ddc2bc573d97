#include "engine/reflect/Codec.h"

#include "engine/data/OrderedMap.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/PropertyBinding.h"
#include "support/ProbeTest.h"

namespace engine {
namespace {

ENGINE_ENUM(Metal, None = -1, Tin, Gold = 5);

struct Purse {
    static void Describe(TypeBuilder<Purse>& type) { ENGINE_FIELDS(type, coins, metal); }

    std::int64_t coins = 10;
    Metal metal = Metal::None;
};

struct Traveller {
    static void Describe(TypeBuilder<Traveller>& type)
    {
        ENGINE_FIELDS(type, name, luck, purses, visits, flags, spare);
    }

    std::string name = "nobody";
    float luck = 0.1f;
    std::vector<Purse> purses;
    OrderedMap<int, std::string> visits;
    std::vector<bool> flags;
    std::shared_ptr<Purse> spare;
};

using CodecTest = ProbeTest;

TEST_F(CodecTest, TypedJsonSurvivesARoundTripExactly)
{
    const std::string text = R"({"name":"é\"\n","luck":0.3,"purses":[{"coins":9007199254740993,"metal":5}],)"
                             R"("visits":{"9":"b","2":"a"},"flags":[true,false],"spare":{"coins":-1,"metal":0}})";
    EXPECT_EQ(ToJson(FromJson<Traveller>(Json::Parse(text))).Dump(), text);
}

TEST_F(CodecTest, MissingKeysKeepDefaultsAndUnknownOnesAreIgnored)
{
    const auto traveller = TryParseJson<Traveller>(R"({"hat": 1, "name": null, "purses": [{"metal": "gold"}]})");
    EXPECT_EQ(ToJson(traveller).Dump(),
              R"({"name":"nobody","luck":0.1,"purses":[{"coins":10,"metal":5}],"visits":{},"flags":[],"spare":null})");
}

TEST_F(CodecTest, BadTextIsRefusedWithoutACrash)
{
    const std::string texts[] = {"",
                                 "{",
                                 "[1]",
                                 R"({"luck": "much"})",
                                 R"({"purses": 3})",
                                 R"({"visits": {"x": ""}})",
                                 "{\"name\": \"\xff\"}",
                                 std::string(200'000, '[') + std::string(200'000, ']')};
    for (const std::string& text : texts)
        EXPECT_FALSE(TryParseJson<Traveller>(text)) << text.substr(0, 30);
    EXPECT_THAT([] { FromJson<Traveller>(Json::Parse(R"({"spare": {"metal": "Wood"}})")); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("spare.metal")));
}

TEST_F(CodecTest, WhatIsWrittenCanAlwaysBeReadAgain)
{
    for (const float luck : {NAN, INFINITY, 1e30f, -1e-30f})
        EXPECT_TRUE(TryParseJson<Traveller>(ToJson(Traveller{.luck = luck}).Dump())) << luck;
    EXPECT_TRUE(TryParseJson<Traveller>(ToJson(Traveller{.name = "cut \xe4\xb8"}).Dump()));
}

TEST_F(CodecTest, ABindingSetsOneChannelAndOutlivesItsTarget)
{
    const auto a = Started("a");
    SceneObject& object = *a->Owner();
    PropertyBinding::Bind(object, "scale.y")->Set(Vec4(3));
    EXPECT_EQ(object.LocalScale(), Vec3(1, 3, 1));
    for (const char* unknown : {"size", "scale.w", "Probe.size", "Nothing.number"})
        EXPECT_FALSE(PropertyBinding::Bind(object, unknown)) << unknown;

    const auto number = PropertyBinding::Bind(object, "Probe.number");
    number->Set(Vec4(6.8f));
    DestroyImmediately(a);
    number->Set(Vec4(1));
    EXPECT_EQ(a->number, 7);
}

} // namespace
} // namespace engine
