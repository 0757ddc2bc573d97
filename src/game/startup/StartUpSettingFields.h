#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AssetSource;
class Json;
} // namespace engine

/// A field of a start-up settings asset that the game cannot go on without. The reader gives a field that is left out
/// or null its default without a word, and takes a number where a text belongs, or any number for a named value; with
/// such a pass phrase the save could no longer be read and the player would start again as a new one, and with such
/// versions or addresses the game would ask its server for what it doesn't have. So these are checked in the file's
/// own text, before anything reads them.
struct EssentialSettingField {
    /// The asset, by its path among the built-in assets, without extension.
    std::string_view path;
    std::string_view field;
    /// What the value must be, for the message: "16 lower-case letters or digits".
    std::string_view rule;
    /// Some look among the built-in assets, for a folder that must hold templates.
    bool (*keeps)(const engine::Json& value);
    /// Left out, it keeps its default, which the game can go on with; null or a value that breaks the rule is still a
    /// fault.
    bool mayBeLeftOut = false;
    /// For a list or a record whose parts the game needs too: the first damaged part, as its place within the value and
    /// what is wrong with it, such as "[0].bundleName is null, not the name of a bundle"; empty when all are whole.
    std::string (*within)(const engine::Json& value) = nullptr;
};

/// Every field that the game cannot go on without.
std::span<const EssentialSettingField> EssentialSettingFields();

/// What is wrong with the essential fields of the settings file at the path, each fault naming the file and the field,
/// such as "GeneralSettings.asset: bundleVersion is null, not a whole number from 0 on". A file that cannot be read
/// or parsed gives none: its loader reports it.
std::vector<std::string> EssentialFieldFaults(engine::AssetSource& source, std::string_view path);

/// The fields of the settings file that are null, at any depth, such as "giftsPacks[0]", but not an essential field
/// itself, or within one that checks its parts: those get their own fault.
std::vector<std::string> NullFields(engine::AssetSource& source, std::string_view path);

/// The settings that a field of the settings file names by their paths, such as the lessons of the lesson list.
std::vector<std::string> ListedSettings(engine::AssetSource& source, std::string_view path, std::string_view field);

/// What keeps the lesson at the path from showing on its levels, each fault naming the file and the place, such as
/// "...first_matches.asset: steps[0].mechanic.actions[0].data.centerSlot is [30, 4], not a cell of its level's board
/// ...". A lesson needs a key and steps; each step a level of a track that the game settings list, not taken by a
/// lesson listed before it, and a mechanic with steps to play; a later step of the same track plays the first one's
/// mechanic on its own level and needs none of its own; the cells that a mechanic names lie on the board of each level
/// that plays it, and those that it teaches among those that the player may touch (a partner only for a swap); a step
/// for a tap before the player has moved needs a bomb or a rainbow on its cell from the level's file; a step must have
/// a place to show its words (one without words hides the text panel), waits no longer of itself than one for a tap
/// stands untapped, and waits for at most the one move that its cells allow; a booster's step names a booster that its
/// main level has opened, the one that the step after it arms; a pointer's offset keeps it on the screen.
std::vector<std::string> LessonFaults(engine::AssetSource& source, std::string_view path);

/// The lesson's words whose key names no text, which the step would show for its words, each fault naming the file
/// and the place, such as "...first_matches.asset: steps[0].mechanic.actions[0].data.popupTextKey is ...". It looks
/// the keys up in the texts of the language, and finds no fault before they are read.
std::vector<std::string> LessonWordFaults(engine::AssetSource& source, std::string_view path);

/// The lessons that lie beside those of the lesson list and that it does not list, each fault naming the list and the
/// lesson, such as "FUESettings.asset: settings lacks match3/tutorial/lessons/first_matches, ...": the game plays only
/// the lessons that it lists.
std::vector<std::string> UnlistedLessons(engine::AssetSource& source);

/// The last level of the main track, as the game settings of the source give it; none when they can't say.
std::optional<int> LastMainLevel(engine::AssetSource& source);

/// The files of the main track's levels that the game reads from its own assets and that the source lacks, each fault
/// naming the file, such as "leveldesign/MainLevels/st021.xml is missing: ...". The levels up to the last of the main
/// track, and up to the first level bundle's threshold, are built in; a player who reaches a missing one would wait
/// for a download that no server holds.
std::vector<std::string> MissingLevelFiles(engine::AssetSource& source);
