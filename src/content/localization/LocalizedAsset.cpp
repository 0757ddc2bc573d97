/*
 * Replaces a picture by the one that Language::GetAsset finds under its name. The component's
 * fields lead to a material or an object, and an object leads to its raw image or its mesh's
 * material. The work runs in OnCreate; the class is no ILocalize, so it does not follow a later
 * language switch by itself.
 */
#include "content/localization/LocalizedAsset.h"

#include "content/localization/Language.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/RawImage.h"

using namespace engine;

namespace {

void Localize(Asset<Sprite>& picture)
{
    // An empty picture is not looked up, and one without a counterpart stays as it is.
    if (const Asset<Sprite> localized = picture ? Language::GetAsset<Sprite>(picture->Name()) : nullptr)
        picture = localized;
}

} // namespace

ENGINE_TYPE(LocalizedAsset, Component);

void LocalizedAsset::Describe(TypeBuilder<LocalizedAsset>& type)
{
    ENGINE_FIELDS(type, localizeTarget, localizeMaterial);
}

void LocalizedAsset::LocalizeAsset()
{
    // A set material wins over localizeTarget, which is then not read.
    localizeMaterial ? LocalizeAsset(*localizeMaterial) : LocalizeAsset(localizeTarget);
}

void LocalizedAsset::LocalizeAsset(Ref<SceneObject> target)
{
    if (!target)
        Log("LocalizedAsset target is null");
    else if (const Ref<RawImage> image = target->GetComponent<RawImage>())
        Localize(image->picture);
    else if (const Ref<MeshRenderer> mesh = target->GetComponent<MeshRenderer>())
        LocalizeAsset(mesh->OwnMaterial());
    else
        Log("Could not localize this object type: {}", target->Name());
}

// Changes the given material in place, so whatever else draws with it shows the new picture too.
void LocalizedAsset::LocalizeAsset(Material& target)
{
    Localize(target.sprite);
}
