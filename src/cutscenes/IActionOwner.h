#pragma once

#include <string>

/// Whoever runs a stage: the cutscene runner, or a town character's idle behaviour. Actions and conditions that name
/// no character ask it for one, so that an idle stage can say "this character" by leaving the name empty.
class IActionOwner {
public:
    virtual ~IActionOwner() = default;

    /// Puts the owner's own character name into `characterName` and returns true, or returns false and leaves it.
    virtual bool TryRenameCharacterName(std::string& characterName) = 0;
};
