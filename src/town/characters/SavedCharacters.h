#pragma once

/// Brings back the story characters that the save lists: each that is not in the town yet is placed from its
/// template where it was recorded, with its rotation, idle life and skin. The town calls it once the save is applied
/// and its buildings are linked, and each time the town's scene becomes the active one; it does nothing while
/// another scene is active.
void PlaceSavedCharacters();
