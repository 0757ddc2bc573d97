#pragma once

/// Goes straight into the player's current level, past the splash screen, the town and the level's opening window.
/// The persistent managers must exist.
void EnterLevelDirectly();
