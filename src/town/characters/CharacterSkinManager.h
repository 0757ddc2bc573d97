#pragma once

#include "core/Basics.h"

#include <vector>

namespace engine {
class Renderer;
}

/// A character's alternative bodies, of which one is shown at a time.
struct CharacterSkinManager {
    static constexpr char DEFAULT_SKIN_NAME[] = "default";

    /// One body and the name that the story knows it by.
    struct CharacterSkin {
        static void Describe(TypeBuilder<CharacterSkin>& type);

        /// Shows or hides the body.
        void Activate(bool value) const;

        std::string name;
        /// The body's renderer; its object is the body.
        Ref<engine::Renderer> skin;
    };

    static void Describe(TypeBuilder<CharacterSkinManager>& type);

    /// The first skin of that name, or null.
    CharacterSkin* GetSkin(const std::string& name);
    CharacterSkin* GetCurrentSkin() { return GetSkin(currentSkin); }
    CharacterSkin* GetFirstSkin() { return skins.empty() ? nullptr : &skins.front(); }
    CharacterSkin* SetSkin(const std::string& name) { return SetSkin(GetSkin(name)); }
    /// Hides the current body and shows this one. A null skin changes nothing.
    CharacterSkin* SetSkin(CharacterSkin* skin);
    /// Sets the skin named "default", else the first; false without skins.
    bool TrySetDefaultSkin(CharacterSkin*& skin);

    std::string currentSkin;
    std::vector<CharacterSkin> skins;
};
