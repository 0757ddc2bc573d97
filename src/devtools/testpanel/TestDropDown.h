#pragma once

#include "core/Basics.h"

namespace engine {
class Button;
class Text;
} // namespace engine

/// One entry of a `TestDropDown`.
class TestElement : public Component {
public:
    static void Describe(TypeBuilder<TestElement>& type);

    Ref<engine::Text> key;
    Ref<engine::Button> button;
};

/// A list of the test panel. What was chosen is the text of a caption elsewhere.
class TestDropDown : public Component {
public:
    static void Describe(TypeBuilder<TestDropDown>& type);

    void Open() { Owner()->SetActive(true); }
    void Close() { Owner()->SetActive(false); }
    void SetOptions(const std::vector<std::string>& options, Ref<engine::Text> caption, const Action& onChosen = {});

private:
    Ref<SceneObject> root;
    Ref<TestElement> entryTemplate;
};
