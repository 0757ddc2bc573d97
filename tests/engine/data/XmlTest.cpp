/*
 * Checks XmlMapper through two sample records. One MapXml per record serves both directions, so
 * its calls decide what is read as well as what is written and in which order.
 */
#include "engine/data/XmlMapper.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

ENGINE_ENUM(Ground, Grass, Sand = 5);

struct Cell {
    int tile = -1;
    bool exists = false;
    std::optional<int> colour;

    void MapXml(XmlMapper& xml)
    {
        // The default lies inside the allowed range, and a value equal to it is not written.
        xml.Attribute("tile", tile, -1, {-1, 99});
        xml.Attribute("exists", exists, false);
        // Being optional, the colour 0 is written and stays distinct from no colour.
        xml.Attribute("colour", colour);
    }
};

struct Field {
    Ground ground = Ground::Grass;
    std::vector<int> stars;
    float speed = 1;
    std::shared_ptr<Cell> start;
    std::vector<Cell> cells;
    std::optional<std::vector<std::string>> names;

    void MapXml(XmlMapper& xml)
    {
        // Without a default, the attribute is written even when it holds the first value.
        xml.Attribute("ground", ground);
        xml.Attribute("stars", stars, {});
        xml.Element("speed", speed, 1);
        xml.Element("Start", start);
        xml.Elements("Cell", cells);
        xml.List("Names", "name", names);
    }
};

Field ReadField(std::string_view document)
{
    // The file name serves only the error messages; the text comes from the argument.
    return XmlMapper::Read<Field>(document, "root", "st001.xml");
}

TEST(Xml, MapsRecordsBothWays)
{
    // Laid out exactly as Write does it, so that reading and writing must return the same bytes.
    const std::string document = R"(<?xml version="1.0" encoding="utf-8"?>
<root ground="Sand" stars="10 20">
  <speed>0.25</speed>
  <Start tile="0" />
  <Cell />
  <Cell exists="true" colour="0" />
  <Names>
    <name>Salt &amp; 胡椒</name>
  </Names>
</root>
)";
    // The three bytes in front are a UTF-8 byte order mark, which the reader skips.
    const Field field = ReadField("\xEF\xBB\xBF" + document);
    EXPECT_EQ(field.ground, Ground::Sand);
    EXPECT_THAT(field.stars, ElementsAre(10, 20));
    EXPECT_THAT(field.names.value(), ElementsAre("Salt & 胡椒"));
    EXPECT_EQ(XmlMapper::Write(field, "root"), document);
}

TEST(Xml, MissingAndUnknownNamesChangeNothing)
{
    // "red" is no number, yet an optional value is then left empty, while the plain tile in the
    // next test reports an error.
    const Field field = ReadField(R"(<root other="1"><Other/><Cell colour="red"/></root>)");
    EXPECT_THAT(XmlMapper::Write(field, "root"), testing::EndsWith("<root ground=\"Grass\">\n  <Cell />\n</root>\n"));
}

TEST(Xml, ErrorsNameTheFileAndThePlace)
{
    const std::pair<std::string, const char*> cases[] = {
        {"", "malformed"},
        {"<root>\n<Cell></root>", ":2:"},
        {"<other/>", "<root>"},
        {"<root ground='Mud'/>", "Mud"},
        {"<root>\n<Cell tile='x'/></root>", ":2: <Cell>: \"x\" is not a value for tile"},
        {"<root>\n\n<Cell\ntile='100'/></root>", ":3: <Cell>: 100 is out of range for tile"},
        {"<root><speed>fast</speed></root>", "speed"},
        {Replace(std::string(50'000, 'a'), "a", "<a>") + Replace(std::string(50'000, 'a'), "a", "</a>"), "deeply"}};
    for (const auto& [document, place] : cases)
        EXPECT_THAT([&] { ReadField(document); },
                    testing::ThrowsMessage<std::exception>(AllOf(HasSubstr("st001.xml"), HasSubstr(place))));
}

TEST(Xml, FindsElementsAtAnyDepthWithAllTheirText)
{
    const auto root = XmlElement::Parse("<r><s><e>a <b>bold</b> <i>one</i></e></s><e><![CDATA[<x>]]></e></r>", "texts");
    const auto entries = root.FindAll("e");
    ASSERT_EQ(entries.size(), 2u);
    // The text of inner elements is joined in order, including the lone space between them.
    EXPECT_EQ(entries[0]->text, "a bold one");
    EXPECT_EQ(entries[1]->text, "<x>");
}

} // namespace
} // namespace engine
