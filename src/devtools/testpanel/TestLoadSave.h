#pragma once

#include "core/Basics.h"

namespace engine {
class Text;
}

/// Replaces the player's save with a prepared one.
class TestLoadSaveButton : public Component {
public:
    static void Describe(TypeBuilder<TestLoadSaveButton>& type);

    void SetSave(Asset<engine::TextAsset> preparedSave);
    void OnUse();
    void onLoadGArden();

private:
    /// Optional.
    Ref<engine::Text> text;
    Asset<engine::TextAsset> save;
};

/// A button for each prepared save.
class TestLoadSave : public Component {
public:
    static void Describe(TypeBuilder<TestLoadSave>& type);
    static std::vector<Asset<engine::TextAsset>> PreparedSaves();

    void OnEnable() override;

private:
    Ref<TestLoadSaveButton> templateButton;
    bool _isInitialize = false;
};
