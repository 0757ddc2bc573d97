#pragma once

#include <string>

/// Whoever performs a stage: it may put its own name where the stage's actions name a character.
class IActionOwner {
public:
    virtual ~IActionOwner() = default;

    /// False when it has no name to give.
    virtual bool TryRenameCharacterName(std::string& name) = 0;
};
