/*
 * Reads JSON into described structs and writes it back, and checks what happens to values that are
 * missing, malformed or too large. The context passed to Read decides how strict reading is: the
 * plain one takes the nearest whole number and reports it, while AssetReadContext refuses the
 * value, keeps the field and logs an error with the name of the file. Structs are mostly compared
 * through their JSON text, so the order of the described fields and their defaults are part of
 * what the tests expect. The last test covers bindings, which find a single property by its path.
 */
#include "engine/reflect/Codec.h"

#include "engine/assets/Assets.h"
#include "engine/data/OrderedMap.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/PropertyBinding.h"
#include "support/ProbeTest.h"

namespace engine {
namespace {

// Tin follows None and is therefore 0, so in JSON 0 stands for Tin and 5 for Gold.
ENGINE_ENUM(Metal, None = -1, Tin, Gold = 5);

struct Purse {
    static void Describe(TypeBuilder<Purse>& type) { ENGINE_FIELDS(type, coins, metal); }

    std::int64_t coins = 10;
    Metal metal = Metal::None;
};

struct Traveller {
    static void Describe(TypeBuilder<Traveller>& type)
    {
        // The names become the JSON keys and their order is the order of writing, which the tests
        // compare as text.
        ENGINE_FIELDS(type, name, luck, purses, visits, flags, spare);
    }

    std::string name = "nobody";
    float luck = 0.1f;
    std::vector<Purse> purses;
    // Keeps the order in which keys were added: the round trip below expects 9 before 2.
    OrderedMap<int, std::string> visits;
    // The elements of this vector are packed bits with no bool to refer to, so reading them cannot
    // work like other lists.
    std::vector<bool> flags;
    // Null is written as null, and an object in the text creates the purse.
    std::shared_ptr<Purse> spare;
};

/// Whole numbers of every width that records hold.
struct Counts {
    // The defaults are 1 rather than 0, so a field that was left alone can be told from one that
    // was set to zero.
    static void Describe(TypeBuilder<Counts>& type) { ENGINE_FIELDS(type, small, plain, many, positive, metal); }

    std::int16_t small = 1;
    int plain = 1;
    std::int64_t many = 1;
    unsigned positive = 1;
    Metal metal = Metal::None;
};

/// Keeps what reading reports as out of range.
class Reports : public ReadContext {
public:
    // Describe puts the path of the field in front of the problem, which is what the tests look
    // for.
    void OutOfRange(std::string_view problem) override { problems.push_back(Describe(problem)); }

    std::vector<std::string> problems;
};

using CodecTest = ProbeTest;

TEST_F(CodecTest, TypedJsonSurvivesARoundTripExactly)
{
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so coins must not pass through
    // one. Luck is a float and must come out as 0.3, without the extra digits of its value as a
    // double.
    const std::string text = R"({"name":"é\"\n","luck":0.3,"purses":[{"coins":9007199254740993,"metal":5}],)"
                             R"("visits":{"9":"b","2":"a"},"flags":[true,false],"spare":{"coins":-1,"metal":0}})";
    EXPECT_EQ(ToJson(FromJson<Traveller>(Json::Parse(text))).Dump(), text);
}

TEST_F(CodecTest, MissingKeysKeepDefaultsAndUnknownOnesAreIgnored)
{
    // A null counts as missing, names of enum values match in any case, and the purse without
    // coins gets its default of 10.
    const auto traveller = TryParseJson<Traveller>(R"({"hat": 1, "name": null, "purses": [{"metal": "gold"}]})");
    EXPECT_EQ(ToJson(traveller).Dump(),
              R"({"name":"nobody","luck":0.1,"purses":[{"coins":10,"metal":5}],"visits":{},"flags":[],"spare":null})");
}

TEST_F(CodecTest, BadTextIsRefusedWithoutACrash)
{
    // Among these are valid JSON of the wrong shape, a byte that is not UTF-8, and lists nested
    // 200,000 deep, which would exhaust the stack of a parser that recursed without a limit.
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
    // The message gives the whole path to the value, not just the name of the innermost field.
    EXPECT_THAT([] { FromJson<Traveller>(Json::Parse(R"({"spare": {"metal": "Wood"}})")); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("spare.metal")));
}

TEST_F(CodecTest, WhatIsWrittenCanAlwaysBeReadAgain)
{
    // JSON has no way to write NaN or infinity, so the writer must put something there that
    // reading accepts. Which value comes back is not checked.
    for (const float luck : {NAN, INFINITY, 1e30f, -1e-30f})
        EXPECT_TRUE(TryParseJson<Traveller>(ToJson(Traveller{.luck = luck}).Dump())) << luck;
    // The name ends with two bytes of a three-byte character, as when text is cut by its length.
    EXPECT_TRUE(TryParseJson<Traveller>(ToJson(Traveller{.name = "cut \xe4\xb8"}).Dump()));
}

TEST_F(CodecTest, ARealNumberBeyondItsFieldKeepsWhatItHadAndIsReported)
{
    // A float reaches about 3.4e38, so 3e38 fits and 1e39 does not. Too small is no error: 1e-300
    // becomes 0 without a report.
    const std::vector<std::pair<const char*, float>> cases{
        {R"({"luck":1e300})", 0.1f},  {R"({"luck":-1e39})", 0.1f},   {R"({"luck":"1e300"})", 0.1f},
        {R"({"luck":3e38})", 3e38f},  {R"({"luck":-3e38})", -3e38f}, {R"({"luck":1e-300})", 0.0f},
        {R"({"luck":"-inf"})", 0.1f},
    };
    for (const auto& [text, luck] : cases) {
        Traveller traveller;
        Reports context;
        Codec<Traveller>::Read(traveller, Json::Parse(text), context);
        EXPECT_EQ(traveller.luck, luck) << text;
        // The default marks the refused cases, so a case that really reads 0.1 cannot be added to
        // this table.
        if (luck == 0.1f) {
            ASSERT_EQ(context.problems.size(), 1u) << text;
            EXPECT_THAT(context.problems[0], testing::HasSubstr("luck: "));
            EXPECT_THAT(context.problems[0], testing::HasSubstr("is out of range, and 0.1"));
        } else {
            EXPECT_THAT(context.problems, testing::IsEmpty()) << text;
        }
    }
}

TEST_F(CodecTest, AWholeNumberBeyondItsFieldIsTheNearestItHoldsAndIsReported)
{
    constexpr std::int64_t Most = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t Least = std::numeric_limits<std::int64_t>::min();
    struct Case {
        const char* text;
        Counts read;
        /// The field reported, or none.
        const char* reported = "";
    };
    // Several values would look harmless if their upper bits were just cut off: 4294967299 is 2^32
    // + 3 and would become 3, and 4294967301 would become 5, which is Gold. They must give the
    // limit of the field instead.
    const std::vector<Case> cases{
        {R"({"plain":8589934592})", {.plain = INT_MAX}, "plain"},
        {R"({"plain":4294967299})", {.plain = INT_MAX}, "plain"},
        {R"({"plain":-8589934592})", {.plain = INT_MIN}, "plain"},
        {R"({"plain":1e40})", {.plain = INT_MAX}, "plain"},
        {R"({"plain":"1000000000000"})", {.plain = INT_MAX}, "plain"},
        {R"({"plain":2147483647,"many":-9223372036854775808})", {.plain = INT_MAX, .many = Least}},
        {R"({"small":70000})", {.small = 32767}, "small"},
        {R"({"small":-70000.5})", {.small = -32768}, "small"},
        {R"({"positive":-1})", {.positive = 0}, "positive"},
        {R"({"positive":4294967296})", {.positive = UINT_MAX}, "positive"},
        {R"({"many":1e30})", {.many = Most}, "many"},
        {R"({"many":"-1e30"})", {.many = Least}, "many"},
        {R"({"metal":4294967301})", {.metal = static_cast<Metal>(INT_MAX)}, "metal"},
        // Fractions are read as their whole part, texts as the number they hold, null as nothing.
        {R"({"plain":2.9,"small":-2.9,"many":"12"})", {.small = -2, .plain = 2, .many = 12}},
        {R"({"plain":null,"small":"7"})", {.small = 7}},
    };
    for (const Case& each : cases) {
        Counts counts;
        Reports context;
        Codec<Counts>::Read(counts, Json::Parse(each.text), context);
        // Compares all fields, so a value that spilled into a neighbour would show as well.
        EXPECT_EQ(ToJson(counts).Dump(), ToJson(each.read).Dump()) << each.text;
        if (*each.reported) {
            ASSERT_EQ(context.problems.size(), 1u) << each.text;
            EXPECT_THAT(context.problems[0], testing::StartsWith(fmt::format("JSON: {}: ", each.reported)))
                << each.text;
        } else {
            EXPECT_THAT(context.problems, testing::IsEmpty()) << each.text;
        }
    }
    // Without a context of its own, reading logs it.
    EXPECT_THAT(Logged([] { FromJson<Counts>(Json::Parse(R"({"plain":8589934592})")); }),
                testing::HasSubstr("plain: 8589934592 is out of range, and 2147483647 is taken"));
}

TEST_F(CodecTest, OurOwnContentGivesEachWholeNumberExactlyOrNamesTheField)
{
    // A fraction, a number beyond the field, a text or true: the field keeps what it had, and the file and the field
    // are named. In a save or an answer of the server they are read as above.
    const std::pair<const char*, const char*> refused[] = {
        {R"({"plain":2.5})", "plain: 2.5 is not a whole number from -2147483648 to 2147483647"},
        {R"({"plain":1e12})", "plain: 1000000000000.0 is not a whole number"},
        {R"({"plain":1099511627776})", "plain: 1099511627776 is not a whole number"},
        {R"({"plain":-2147483649})", "plain: -2147483649 is not a whole number"},
        {R"({"small":70000})", "small: 70000 is not a whole number from -32768 to 32767"},
        {R"({"positive":-1})", "positive: -1 is not a whole number from 0 to 4294967295"},
        {R"({"many":1e30})", "many: 1e+30 is not a whole number"},
        {R"({"plain":"12"})", R"(plain: "12" is not a whole number)"},
        {R"({"plain":true})", "plain: true is not a whole number"},
        {R"({"metal":0.5})", "metal: 0.5 is not a whole number"},
        {R"({"metal":4294967301})", "metal: 4294967301 is not a whole number"},
    };
    // Each case gets fresh counts and its own context, and exactly one error may be logged for it.
    for (const auto& [text, named] : refused) {
        Counts counts;
        AssetReadContext context("Counts.asset");
        Codec<Counts>::Read(counts, Json::Parse(text), context);
        EXPECT_EQ(ToJson(counts).Dump(), ToJson(Counts()).Dump()) << text;
        // The table may leave out the end of a message, such as the range, so only the beginning
        // is compared.
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::StartsWith(fmt::format("Counts.asset: {}", named))))
            << text;
    }
    // A whole number written as a real is one; null keeps the field; a kind is read by its name.
    Counts counts;
    AssetReadContext context("Counts.asset");
    // The number 9007199254740993 must stay exact here too, and small keeps its 1 because of the
    // null.
    Codec<Counts>::Read(counts, Json::Parse(R"({"plain":-7.0,"small":null,"many":9007199254740993,"metal":"Gold"})"),
                        context);
    EXPECT_EQ(ToJson(counts).Dump(),
              ToJson(Counts{.plain = -7, .many = 9007199254740993, .metal = Metal::Gold}).Dump());
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    // A real number beyond its field is refused too.
    Traveller traveller;
    // The error still begins with "Counts.asset", since the context carries the name of the file
    // whatever type is read.
    Codec<Traveller>::Read(traveller, Json::Parse(R"({"luck":1e300})"), context);
    EXPECT_EQ(traveller.luck, 0.1f);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::StartsWith("Counts.asset: luck: 1e+300 is out of range")));
}

TEST_F(CodecTest, ABindingSetsOneChannelAndOutlivesItsTarget)
{
    const auto a = Started("a");
    SceneObject& object = *a->Owner();
    // The value has four components, all 3 here, but a path to one channel changes that one only
    // and leaves x and z at 1.
    PropertyBinding::Bind(object, "scale.y")->Set(Vec4(3));
    EXPECT_EQ(object.LocalScale(), Vec3(1, 3, 1));
    // In turn: no such property, a channel that scale lacks, a field that Probe lacks, and a
    // component that the object lacks. Each gives an empty binding and no exception.
    for (const char* unknown : {"size", "scale.w", "Probe.size", "Nothing.number"})
        EXPECT_FALSE(PropertyBinding::Bind(object, unknown)) << unknown;

    const auto number = PropertyBinding::Bind(object, "Probe.number");
    // The field holds whole numbers and the binding rounds, so 6.8 becomes 7 and not 6.
    number->Set(Vec4(6.8f));
    DestroyImmediately(a);
    // Setting through a binding whose component is destroyed does nothing, so the 7 from before
    // remains.
    number->Set(Vec4(1));
    EXPECT_EQ(a->number, 7);
}

} // namespace
} // namespace engine
