#pragma once

/// Makes the managers that the start of the game needs before it has a save: bundle loader, scene loader, language,
/// audio, window manager and the older server client. Those that exist already are left as they are. First it checks
/// the settings that the start reads, and throws when one that it needs is missing, empty or damaged.
void CreateStartUpManagers();
/// Makes the game controller, which loads the player's save, unless it exists.
void CreateGameController();
/// Both of the above, for a start past the splash screen.
void CreatePersistentManagers();
