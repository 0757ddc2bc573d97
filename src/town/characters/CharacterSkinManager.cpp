/*
 * Bodies are swapped by switching their objects on and off, and the one on show is remembered by
 * name and looked up again when needed.
 */
#include "town/characters/CharacterSkinManager.h"

#include "engine/graphics/Renderer.h"
#include "engine/reflect/Describe.h"

void CharacterSkinManager::CharacterSkin::Describe(TypeBuilder<CharacterSkin>& type)
{
    ENGINE_FIELDS(type, name, skin);
}

void CharacterSkinManager::Describe(TypeBuilder<CharacterSkinManager>& type)
{
    ENGINE_FIELDS(type, currentSkin, skins);
}

void CharacterSkinManager::CharacterSkin::Activate(bool value) const
{
    if (skin)
        skin->Owner()->SetActive(value);
}

CharacterSkinManager::CharacterSkin* CharacterSkinManager::GetSkin(const std::string& name)
{
    const auto found = std::ranges::find(skins, name, &CharacterSkin::name);
    // The pointer leads into `skins` and is stale once that vector grows or shrinks.
    return found == skins.end() ? nullptr : &*found;
}

CharacterSkinManager::CharacterSkin* CharacterSkinManager::SetSkin(CharacterSkin* skin)
{
    if (!skin)
        return nullptr;
    // Hiding comes before showing, so setting the current skin again leaves it visible; the other
    // order would hide it. If `currentSkin` names no skin, nothing is hidden.
    if (const CharacterSkin* current = GetCurrentSkin())
        current->Activate(false);
    skin->Activate(true);
    currentSkin = skin->name;
    return skin;
}

bool CharacterSkinManager::TrySetDefaultSkin(CharacterSkin*& skin)
{
    skin = nullptr;
    if (skins.empty())
        return false;
    CharacterSkin* chosen = GetSkin(DEFAULT_SKIN_NAME);
    skin = SetSkin(chosen ? chosen : GetFirstSkin());
    return true;
}
