#pragma once

#include "audio/AudioEmitter.h"
#include "engine/ui/pointer/PointerEvent.h"

/// An emitter that sounds when its object is clicked.
class AudioTrigger : public AudioEmitter, public engine::PressHandler {
public:
    void OnPointerClick(const engine::PointerEvent&) override { PlayUISound(); }
};
