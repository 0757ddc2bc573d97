/*
 * Checks each frame whether the pointer has come into the sector and, on the frame it does, writes
 * the sector's sibling index to the window, which later reads its prize by that index.
 */
#include "events/wheel/Chunk.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/wheel/UITurnplateWindow.h"
#include "events/wheel/WheelContact.h"

ENGINE_TYPE(Chunk, Component);

void Chunk::Describe(TypeBuilder<Chunk>& type)
{
    ENGINE_REQUIRED(type, icon, rewardtext);
}

void Chunk::SetImage(Asset<engine::Sprite> sp)
{
    icon->SetSprite(std::move(sp));
}

void Chunk::OnTriggerEnter()
{
    if (const auto window = Owner()->GetComponentInParent<UITurnplateWindow>())
        window->rewardIndex = Owner()->SiblingIndex();
}

void Chunk::LateUpdate()
{
    // A sector reaches half-way to each neighbour; the icon sits on its middle line.
    const int sectors = std::max(Owner()->Parent() ? Owner()->Parent()->ChildCount() : 1, 1);
    // With 8 siblings the limit is 22.5 degrees on either side of the icon.
    const bool now = PointerTouches(*this, icon->Owner()->WorldPosition(), 180.f / static_cast<float>(sectors));
    if (now && !touching)
        OnTriggerEnter();
    touching = now;
}
