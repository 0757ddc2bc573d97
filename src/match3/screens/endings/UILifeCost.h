#pragma once

#include "core/Basics.h"
#include "ui/UiFwd.h"

/// Tells, on a window at a level's end, whether giving up costs a life: a broken heart and its warning, or, while
/// unlimited lives run, the unlimited heart and the word that no life is lost. It follows unlimited lives that begin
/// or end while it shows.
class UILifeCost : public Component {
public:
    static void Describe(TypeBuilder<UILifeCost>& type);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(bool unlimitedLives);

    Ref<engine::Image> heart;
    Ref<engine::Text> cost;
    Asset<engine::Sprite> lostHeart, keptHeart;
};
