// Levels drawn as text, for tests and scripts.
#pragma once

#include "match3/level/records/FieldData.h"

#include <map>

namespace gametool {

/// By character, the attributes of its cells as a level file gives them: `{'B', R"(box="BOX_EMPTY" bx_lvl="2")"}`.
using Legend = std::map<char, std::string>;

/// A level from a picture with one character for each cell, its rows separated by white space, the top one first:
///
///     r g b y p o   a chip of that colour     .  a random chip      #  no cell      _  a cell that starts empty
///     - |           line bombs                f  a fish             x  a square bomb      *  a rainbow
///     ~             no cell, but chips fall through
///
/// `legend` adds or replaces characters, and `sections` is further XML inside the level. The highest cell of each
/// column is a generator. Unless `sections` says otherwise there are five colours, 20 moves and seed 1, and the goal
/// is 999 purple chips.
Match3Engine::FieldData SketchLevel(std::string_view picture, const Legend& legend = {},
                                    std::string_view sections = {});

/// The live board in the same characters, a line for each row. A block is '%', any other chip '?'.
std::string SketchBoard();

} // namespace gametool
