#pragma once

#include "engine/ui/controls/Control.h"

namespace engine {

class Text;

/// A choice among texts. A tap opens `list`, an inactive child, above all other UI, with a copy of `item` for each
/// option. `item` is a button or toggle inside the list with a text in it.
class Dropdown : public Control {
public:
    static void Describe(TypeBuilder<Dropdown>& type);

    const std::vector<std::string>& Options() const { return options; }
    void SetOptions(std::vector<std::string> texts);
    void AddOption(std::string text);
    /// The index of the chosen option.
    int Value() const { return value; }
    /// Keeps the index among the options, and raises `onValueChanged` on a change.
    void SetValue(int index);
    void SetValueSilently(int index);

    bool IsOpen() const { return !rows.empty(); }
    void Open();
    void Close();
    void OnPointerClick(const PointerEvent& pointer) override;

    Event<int> onValueChanged;
    Ref<Text> caption;
    Ref<SceneObject> list;
    Ref<SceneObject> item;

protected:
    void OnEnable() override { SetValueSilently(value); }
    void OnDisable() override;

private:
    void AddRow(int index);
    void RaiseList();

    std::vector<std::string> options;
    int value = 0;
    std::vector<Ref<SceneObject>> rows;
    /// Covers the screen behind the open list, so that a tap elsewhere closes it.
    Ref<SceneObject> backdrop;
};

} // namespace engine
