// What a person does with a level. Cells count from the lower left, and gestures go through the input queue.
#pragma once

#include "match3/board/Position.h"
#include "match3/level/records/FieldData.h"

namespace gametool {

/// The number under which a level from a file or a sketch is played: an ordinary one, beyond all tutorials.
inline constexpr int GuestLevelNumber = 900;
inline constexpr double RestTimeout = 60;

/// Opens the level scene, making the game's managers if need be, and returns when the board takes input.
/// A seed other than 0 replaces the level's. The level's tutorial counts as seen.
void OpenLevel(int number, int seed = 0);
/// Opens it with its tutorial, and returns when the board shows.
void OpenLesson(int number);
/// Plays `level` in the place of that number's file.
void OpenLevel(Match3Engine::FieldData level, int number = GuestLevelNumber);
/// Spoils the file of a main level as the game holds it, as a bad download would: "cut" halves it, and "one-colour"
/// leaves it a single colour of chips, which the loader refuses.
void DamageLevel(int number, const std::string& how);
/// Builds the open level again in its scene, as a retry does.
void RestartLevel();
/// The path may be relative to the checkout.
Match3Engine::FieldData ReadLevel(const std::string& path);

/// Puts a special chip ("Bomb_H" ... "Bomb_Rainbow", "Bomb_Splash", "SwapRocket") or a well of that colour in the
/// place of the cell's chip.
void PlaceSpecial(const std::string& kind, Match3Engine::Position cell, int color = 0);

/// These return as soon as the finger has lifted.
void SwapCells(Match3Engine::Position from, Match3Engine::Position to);
void TapCell(Match3Engine::Position cell);

/// The busy counters that are not 0, as "gravity=3 animate=1"; empty when there are none.
std::string RaisedCounters();
/// Steps until nothing has happened on the board for a moment; false when that takes longer than `timeout` seconds.
[[nodiscard]] bool WaitForRest(double timeout = RestTimeout);
/// The board's picture with its goals, moves and counters.
std::string DescribeBoard();

} // namespace gametool
