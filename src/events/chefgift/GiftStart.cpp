#include "events/chefgift/GiftStart.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"

using namespace engine;

ENGINE_TYPE(GiftStart, Component);

void GiftStart::Describe(TypeBuilder<GiftStart>& type)
{
    ENGINE_REQUIRED(type, progresstext, progress);
    ENGINE_FIELDS(type, icon);
}

void GiftStart::Update()
{
    progress->SetValue(static_cast<float>(Level));
    progresstext->SetText(fmt::format("{}/{}", Level, MaxLevel));
    for (int i = 0; i < std::ssize(icon); ++i)
        icon[i]->color.a = i == Level ? 1 : 0;
}
