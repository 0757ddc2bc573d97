#pragma once

/// Makes the managers that outlive scenes (bundle loader, language, audio, window manager, storage and game
/// controller) and loads the player's save into them. Those that exist already are left as they are.
void CreatePersistentManagers();
