/*
 * Makes reward views from their gift's template and offers what the kinds of view share: scaling
 * and clips. Parts that a template lacks are skipped.
 */
#include "player/popups/UIBaseGift.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/gifts/GiftNode.h"
#include "ui/containers/InstantiateExtension.h"
#include "ui/containers/Sibling.h"

using namespace engine;

ENGINE_TYPE(UIBaseGift, Component);

void UIBaseGift::Describe(TypeBuilder<UIBaseGift>& type)
{
    ENGINE_FIELDS(type, icon, Glowbg, animationController, ribbon, TMPText, glowFX, origin);
}

Ref<UIBaseGift> UIBaseGift::Make(const Asset<GiftNode>& node, Ref<SceneObject> parent)
{
    const Ref<UIBaseGift> source = node->GetPrefab();
    if (!source)
        return {};
    const Ref<UIBaseGift> view = InstantiateExtension::InstantiateClone(source, parent, Sibling::SetAsLastSibling);
    // Set on the clone, so the template stays as it is. The call is virtual, which lets each kind
    // of view write its value here.
    view->SetOrigin(node);
    return view;
}

void UIBaseGift::SetScale(float scale)
{
    const auto resize = [scale](auto part) {
        if (part)
            part->Owner()->SetLocalScale(Vec3(scale));
    };
    resize(icon);
    if (Glowbg)
        Glowbg->SetLocalScale(Vec3(scale));
    // A scale of 0.7 shrinks all four parts; 1.5 enlarges the icon and its glow background and
    // stops here, leaving the text at its size.
    if (scale >= 1)
        return;
    resize(TMPText);
    if (glowFX)
        glowFX->SetLocalScale(Vec3(scale));
}

void UIBaseGift::PlayClip(const std::string& clip)
{
    if (animationController)
        animationController->Play(clip);
    else
        Log("The reward view {} has no animation for {}", Name(), clip);
}
