/*
 * Requests scene objects by name from the content list and uses the log to tell where each was
 * found. A name missing from the list is looked up in the database and, when found, added, so a
 * later request takes the short way. Each successful request still makes a new object.
 */
#include "match3/board/content/ContentAssistant.h"

#include "support/BoardTest.h"

using namespace Match3Engine;
using testing::HasSubstr;

namespace {

using ContentAssistantTest = BoardTest;

TEST_F(ContentAssistantTest, ATemplateFoundInTheDatabaseIsKeptUnderTheNameAskedFor)
{
    Start("rgb gbr rbr");
    std::vector<std::string> heard;
    const bool wasEnabled = engine::IsLogEnabled();
    engine::SetLogEnabled(true);
    const int listener = engine::AddLogListener([&heard](engine::LogLevel, const std::string& line) {
        if (line.find("item") != std::string::npos)
            heard.push_back(line);
    });
    const Ref<SceneObject> first = ContentAssistant::main->GetItem("Frost_Boom", Vec3(1, 2, 0));
    const Ref<SceneObject> second = ContentAssistant::main->GetItem("Frost_Boom");
    const Ref<SceneObject> unknown = ContentAssistant::main->GetItem("NoSuchTemplate");
    // Removed before the assertions, since a failing ASSERT leaves the test at once and the
    // listener refers to a local list.
    engine::RemoveLogListener(listener);
    engine::SetLogEnabled(wasEnabled);

    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->WorldPosition(), Vec3(1, 2, 0));
    EXPECT_FALSE(unknown);
    // The first request logs a miss and an addition, the second nothing, and the unknown name a
    // miss with no addition.
    EXPECT_THAT(heard, testing::ElementsAre(HasSubstr("Cant find item Frost_Boom"),
                                            HasSubstr("citem: this.content.Add(_name:Frost_Boom"),
                                            HasSubstr("Cant find item NoSuchTemplate")))
        << "the second request finds the template at once";
}

} // namespace
