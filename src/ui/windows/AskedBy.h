#pragma once

/// Who asks for a window. One that cannot be made, because its file is damaged, says so to a player who pressed
/// something for it; what the game asks for by itself leaves the player undisturbed.
enum class AskedBy { Game, Player };
