/*
 * Types into a focused input field through the engine's event queue and checks its text, callbacks
 * and scrolling. The fixture builds the field from the UI kit and focuses it, since typing is
 * meant for the field being edited. The helpers post their events together and run until the queue
 * is empty, after which the field can be read.
 */
#include "engine/ui/controls/InputField.h"

#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class InputFieldTest : public EngineTest {
protected:
    InputFieldTest()
    {
        field = Build(R"({"extends": "ui/kit#Canvas", "children": {"Field": "ui/kit#InputField"}})")
                    ->GetComponentInChildren<InputField>();
        field->Focus();
    }

    // Posts everything before the first frame, unlike a helper that runs frames per event, so the
    // field has to cope with a key going down and up in one batch.
    static void Send(std::initializer_list<InputEvent> events)
    {
        for (const InputEvent& event : events)
            Input::Post(event);
        RunUntil([] { return !Input::HasQueuedEvents(); });
    }
    static void Type(std::string text) { Send({TextTyped{std::move(text)}}); }
    static void Press(Key key) { Send({KeyChanged{key, true}, KeyChanged{key, false}}); }

    Ref<InputField> field;
};

TEST_F(InputFieldTest, EditsWholeCharactersWithinTheLimitAndTheValidator)
{
    field->characterLimit = 4;
    // Returning 0 rejects the character. The position is where it would be inserted, so a space is
    // refused only at the start.
    field->validator = [](const std::string&, int position, char32_t typed) {
        return position == 0 && typed == ' ' ? 0 : typed;
    };
    Type(" 小 明ab");
    // The first space is rejected and does not count. Four characters then fill the limit,
    // whatever their length in bytes, and b is dropped.
    EXPECT_EQ(field->GetText(), "小 明a");

    Press(Key::Left);
    Press(Key::Backspace);
    Type("é");
    Press(Key::Home);
    Press(Key::Backspace);
    Press(Key::Delete);
    // Backspace removes the character before the last letter and é takes its place. At the start
    // Backspace does nothing, while Delete removes the first character. The space now leads the
    // text, as the validator judges typed characters, not what deleting leaves.
    EXPECT_EQ(field->GetText(), " éa");

    // Text set by code is cut to the limit as well.
    field->SetText("一二三四五");
    EXPECT_EQ(field->GetText(), "一二三四");
}

TEST_F(InputFieldTest, EnterSubmitsAndEndsTheEditing)
{
    std::vector<std::string> heard;
    field->onValueChanged.Add([&](const std::string& text) { heard.push_back("changed " + text); });
    field->onSubmit.Add([&](const std::string& text) { heard.push_back("submitted " + text); });
    field->onEndEdit.Add([&](const std::string& text) { heard.push_back("ended " + text); });
    Type("a");
    Press(Key::Enter);
    Type("b");
    // Enter submits before the editing ends, and b changes nothing because the field no longer
    // listens.
    EXPECT_THAT(heard, testing::ElementsAre("changed a", "submitted a", "ended a"));
}

TEST_F(InputFieldTest, ShowsTagsAsTypedAndKeepsTheCaretInView)
{
    // Were the tag obeyed, it would vanish from the plain text and enlarge the letters. Forty wide
    // letters overflow the field, which forces it to scroll.
    const std::string typed = "<size=900%>" + std::string(40, 'W');
    Type(typed);
    EXPECT_EQ(field->label->PlainText(), typed);
    EXPECT_FALSE(field->placeholder->IsEnabled());
    // The text is plain ASCII, so its size in bytes is also the caret's character position.
    // Subtracting the scroll gives the caret's place inside the label, which should be near the
    // right edge.
    const float caret = field->label->EdgeOfCharacter(static_cast<int>(typed.size())) - field->label->scroll;
    EXPECT_NEAR(caret, field->label->Rectangle().LocalRect().Max().x, 10);

    field->SetText("");
    // A scroll left over from the long text would push the next short one out of view.
    EXPECT_EQ(field->label->scroll, 0);
    EXPECT_TRUE(field->placeholder->IsEnabled());
}

} // namespace
} // namespace engine
