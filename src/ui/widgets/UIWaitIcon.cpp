/*
 * Builds one endless tween over the image's fill, which enabling the component plays and disabling
 * it pauses.
 */
#include "ui/widgets/UIWaitIcon.h"

#include "engine/reflect/Describe.h"
#include "engine/tween/VisualTweens.h"
#include "engine/ui/Image.h"

using namespace engine;

ENGINE_TYPE(UIWaitIcon, Component);

void UIWaitIcon::Describe(TypeBuilder<UIWaitIcon>& type)
{
    ENGINE_REQUIRED(type, image);
    ENGINE_FIELDS(type, duratation);
}

void UIWaitIcon::OnCreate()
{
    const auto reverse = [this] {
        image->fillDirection =
            image->fillDirection == ImageFill::Clockwise ? ImageFill::Anticlockwise : ImageFill::Clockwise;
    };
    // One loop takes two durations, 1.2 s at the default 0.6, and its two reversals bring back the
    // direction it began with.
    sequence = Tweens::NewSequence(this)
                   .Append(Tweens::Fill(image, 0, duratation))
                   .AppendCallback(reverse)
                   .Append(Tweens::Fill(image, 1, duratation))
                   .AppendCallback(reverse)
                   .SetLoops(Tween::Forever);
}
