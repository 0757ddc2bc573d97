#pragma once

#include "core/Basics.h"
#include "engine/ui/pointer/PointerEvent.h"

struct AnimalAreaData;

/// A place in the town where animals live; a tap opens its window with its quests.
class AnimalArea : public Component, public engine::PressHandler {
public:
    static void Describe(TypeBuilder<AnimalArea>& type);

    void OnPointerClick(const engine::PointerEvent& pointer) override;

    /// Null until the first tap finds it.
    const std::shared_ptr<AnimalAreaData>& Data() const { return data; }

    std::string key;

private:
    std::shared_ptr<AnimalAreaData> data;
};
