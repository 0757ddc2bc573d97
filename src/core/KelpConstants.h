/*
 * Gives one spelling to the folders, bundles, sheets, keys and sounds that are looked up by name,
 * with a few shared numbers beside them. It runs nothing and holds no state that changes: the
 * values are `inline constexpr`, so the sources that include it share one object for each. The
 * texts must equal names kept in the content or the local store, which the compiler cannot check.
 * They are plain character arrays, so joining two with `+` needs a `std::string` on one side.
 */
#pragma once

#include "core/LanguageCode.h"

#include <array>
#include <cstdint>
#include <string>

/// The names and numbers that the code, the content and the local store share. Those that come from the settings lie
/// beside them: `Deployment()` in "game/settings/DeploymentSettings.h", the account's storage keys in
/// "game/settings/GeneralSettings.h".
namespace KelpConstants {

inline constexpr bool EnableMatch3Engine = true;
// Also the first entry of `CHAPTERS`, so a change here changes that list and the bundle names made
// from it.
inline constexpr char DEFAULT_CHAPTER[] = "training";
// The size is written out and must grow with the list: a sixth name does not compile while it says
// 5, and a 6 without a sixth name leaves an empty entry at the end.
inline constexpr std::array<std::string_view, 5> CHAPTERS = {DEFAULT_CHAPTER, "chapter1", "chapter2", "chapter3",
                                                             "chapter4"};
/// The languages that also need `ADDITIVE_LANGUAGES_BUNDLE_NAME`.
inline constexpr std::array ADDITIVE_LANGUAGES = {LanguageCode::ZH_TW, LanguageCode::ZH_CN, LanguageCode::JA,
                                                  LanguageCode::KO};
inline constexpr char BUILDINGS_ROOT_NAME[] = "Locations";

inline constexpr char PushDisableKey[] = "PushDisable";

// Resource folders and asset paths.
inline constexpr char PATH_TO_RESOURCES[] = "Assets/Resources/";
// This folder and most of those below have no slash at the end, so a path needs one put in:
// "Actions" + "/" + a name.
inline constexpr char PATH_TO_ACTIONS[] = "Actions";
inline constexpr char PATH_TO_DIALOGUE_GAME_OBJECTS[] = "DialogueGO";
inline constexpr char PATH_TO_DIALOGUE_SPRITES[] = "DialogueSprites";
inline constexpr char PATH_TO_DIALOGUE_MOULDS[] = "DialogueMoulds";
inline constexpr char PATH_TO_FUE_MOULDS[] = "FUEMoulds";
inline constexpr char PATH_TO_MAIL_ICONS[] = "MailIcons";
inline constexpr char PATH_TO_MAIL_WINDOWS[] = "MailWindows";
inline constexpr char PATH_TO_MAIL_SPRITES[] = "MailSprites";
inline constexpr char PATH_TO_UI_REWARD_MOULDS[] = "RewardMoulds";
inline constexpr char PATH_TO_CUSTOMIZATION_SPRITES[] = "Customization";
inline constexpr char PATH_TO_QUEST_ICONS[] = "UI/QuestIcons";
inline constexpr char PATH_TO_STORY_PHOTOS[] = "StoryPhotos";
inline constexpr char PATH_TO_JOURNAL_FRIENDS[] = "JournalFriends";
inline constexpr char PATH_TO_ANIMAL_AREAS[] = "AnimalAreas";
inline constexpr char PATH_TO_HISTORICAL_PHOTOS[] = "HistoricalPhotos";
inline constexpr char PATH_TO_TEXT_STYLES[] = "TextStyles";
// Repeats the text of `PATH_TO_TEXT_STYLES` instead of being built from it, so moving that folder
// means editing this line and the next as well.
inline constexpr char PATH_TO_TEXT_STYLES_TEMPLATES[] = "TextStyles/StylesTemplates";
inline constexpr char PATH_TO_TEXT_STYLES_EUROPEAN[] = "TextStyles/EuropeanLanguage";
inline constexpr char PATH_TO_UI_AUDIO_CLIPS[] = "Audio/UI";
// Ends in a slash, unlike most of its neighbours, so a name is appended directly; another slash
// would be doubled.
inline constexpr char PATH_TO_UI_BOOSTERS[] = "UI/Match3/Boosters/";
// A folder inside the one above, and it ends in a slash too. Anything that goes through the folder
// above with its subfolders meets these assets as well.
inline constexpr char PATH_TO_UI_BOOSTERS_NOOB[] = "UI/Match3/Boosters/Noob/";
inline constexpr char PATH_TO_CHARACTER_FOLDER[] = "Characters";
inline constexpr char PATH_TO_NAVIGATIONPATH[] = "Navigations/Waypoints";
inline constexpr char PATH_TO_BUBBLE_ICONS[] = "UI/BubbleIcons";
inline constexpr char PATH_TO_SCRIPTABLE_ACTIONS[] = "ActionsScriptableObjects";
inline constexpr char PATH_TO_SHOP_CUTSCENE_ACTIONS[] = "Shop/Cutscenes";
inline constexpr char PATH_TO_TRAINING_CUTSCENE_ACTIONS[] = "Training/Cutscenes";
inline constexpr char PATH_TO_AREAS_PHOTO[] = "UI/AreasPhoto";
inline constexpr char PATH_TO_BUSINESS[] = "Business";
// Lies inside `PATH_TO_BUSINESS`, as does the next folder; both repeat its text and must move with
// it.
inline constexpr char PATH_TO_BUSINESS_PREFABS[] = "Business/BusinessPrefabs";
inline constexpr char PATH_TO_BUSINESS_ACTIONS[] = "Business/BusinessActionsScriptableObjects";
inline constexpr char PATH_TO_BUILDING_SCRIPTABLE_OBJECTS[] = "BuildingInteractScriptableObjects";
inline constexpr char PATH_TO_PASSERS[] = "PassersData";
inline constexpr char PATH_TO_TEXT_STYLES_SETTINGS[] = "TextStyleAtlassesSettings";
// Starts at "Assets/", as do the next three, while the folders further up are relative. Do not put
// `PATH_TO_RESOURCES` before these.
inline constexpr char PATH_TO_SPRITES_ATLASES[] = "Assets/Art/Locations/Atlases";
// The only one of these "Assets/" folders below the resource paths that ends in a slash.
inline constexpr char PATH_TO_LOCATION_BUNDLES[] = "Assets/Moulds/Locations/";
inline constexpr char PATH_TO_RESOURCES_BUNDLES[] = "Assets/Moulds/ResBundles";
inline constexpr char PATH_TO_SETTINGS_BUNDLES[] = "Assets/SettingsBundles";
// Relative again, without the "Assets/" that the lines above begin with.
inline constexpr char PATH_TO_STREAMING_ASSETS_BUNDLES[] = "Bundles";

// Files and assets.
inline constexpr char PHOTO_FILE_PREFIX[] = "photo_";
// The extensions have no dot, so a file name needs one added: "photo_" + "7" + "." + "png" gives
// "photo_7.png".
inline constexpr char FILE_EXTENSION_PNG[] = "png";
inline constexpr char FILE_EXTENSION_MOULD[] = "mould";
inline constexpr char FILE_EXTENSION_XML[] = "xml";
inline constexpr char FILE_EXTENSION_ASSET[] = "asset";
// The text is shorter than the constant's name: files end in "mat", not "material".
inline constexpr char FILE_EXTENSION_MATERIAL[] = "mat";
inline constexpr char FILE_PATH_MAILS[] = "mails";
inline constexpr char FILE_PATH_AREAS_PHOTO_ASSET[] = "AreasPhotoSprites";
inline constexpr char CHARACTER_DATA_BASE[] = "CharacterDataBase";

// Content bundles; "{0}" stands for a chapter name.
inline constexpr char COMMON_RESOURCES_BUNDLE_NAME[] = "commonresources";
inline constexpr char CHARACTER_BUNDLE_NAME[] = "characters";
// Also the beginning of "settings_levels" and "settings_languages", so bundles must be told apart
// by their whole names and not by a prefix.
inline constexpr char COMMON_SETTINGS_BUNDLE_NAME[] = "settings";
inline constexpr char LEVEL_SETTINGS_BUNDLE_NAME[] = "settings_levels";
inline constexpr char COMMON_UI_BUNDLE_NAME[] = "uibundle";
inline constexpr char AUDIO_BUNDLE_NAME[] = "audio";
// With "chapter1" filled in this becomes "characters_chapter1". Used unfilled, it keeps the braces
// and names no chapter's bundle. It differs from `CHARACTER_BUNDLE_NAME`, which has no chapter
// part.
inline constexpr char CHARACTER_LOCATIONS_BUNDLE_NAME[] = "characters_{0}";
// Filled in the same way: "training" gives "common_training". The underscore keeps it distinct
// from "commonresources".
inline constexpr char COMMON_LOCATIONS_BUNDLE_NAME[] = "common_{0}";
inline constexpr char ADDITIVE_LANGUAGES_BUNDLE_NAME[] = "settings_languages";
inline constexpr char BUNDLES_POSTFIX_HD[] = "";
inline constexpr char BUNDLES_POSTFIX_SD[] = "sd";
inline constexpr char BUNDLES_POSTFIX_COMMON[] = "common";

// Localisation sheets and service keys.
inline constexpr char LOCALIZATION_SHEET_COMMON[] = "Common";
// Sheet names are capitalised, while bundle names are in lower case; keep each spelling exactly as
// it is in the content.
inline constexpr char LOCALIZATION_SHEET_QUESTS[] = "Quests";
inline constexpr char LOCALIZATION_SHEET_DIALOGUES[] = "Dialogues";
inline constexpr char LOCALIZATION_SHEET_MAILS[] = "Mails";
inline constexpr char LOCALIZATION_SHEET_JOURNAL[] = "Journal";
inline constexpr char LOCALIZATION_SHEET_NOTIFICATIONS[] = "Notifications";
inline constexpr char LOCALIZATION_SHEET_PHRASES[] = "Phrases";
inline constexpr char LOCALIZATION_SHEET_BUILDINGS[] = "Buildings";
inline constexpr char LOCALIZATION_SHEET_MATCH3[] = "Match3";
inline constexpr char LOCALIZATION_SHEET_FACEBOOK[] = "Facebook";
inline constexpr char LOCALIZATION_SHEET_FUE[] = "FUE";
inline constexpr char LOCALIZATION_SHEET_SPECIAL_OFFERS[] = "SpecialOffers";
inline constexpr char LOCALIZATION_SHEET_BUSINESS[] = "Business";
inline constexpr char LOCALIZATION_SHEET_SHOP[] = "Shop";
inline constexpr char LOCALIZATION_SHEET_TRAINING[] = "Training";
// This and the next are keys, not sheets, so they cannot stand where a sheet name is expected.
inline constexpr char LOCALIZATION_SERVICE_KEY_PLURAL_FORMS[] = "plural_forms";
inline constexpr char LOCALIZATION_SERVICE_KEY_INPUT_FILTER[] = "input_filter";
inline constexpr char LATIN_INPUT_FILTER[] = "latin";

// Storage keys and input names.
inline constexpr char USERSET_MUTE_MUSIC[] = "Userset.MuteMusic";
// The text is what the local store knows the value by. Changing it makes a player's saved choice
// unreachable, while renaming the constant alone does no harm.
inline constexpr char USERSET_MUTE_SOUND[] = "Userset.MuteSound";
// Worded the opposite way to the two mute keys, so a flag carried over from one of those has to be
// negated.
inline constexpr char USERSET_ENABLE_VIBRATE[] = "Userset.EnableVibrate";
inline constexpr char USERSET_LAST_SAVE_DATE[] = "Userset.LastSaveDate";
// Has no "Userset." prefix, so code that goes through the keys by that prefix passes it by.
inline constexpr char SESSIONS_HISTORY_KEY[] = "SESSIONS_HISTORY";
inline constexpr char USER_INPUT_NAME[] = "name";
/// The text that stands for the player's name until the player has given one.
inline constexpr char USER_INPUT_DEFAULT_NAME[] = "UserInput.DefaultName";
/// The same where it opens a sentence, which a bare word cannot ("My friend and I ...").
inline constexpr char USER_INPUT_DEFAULT_NAME_OPENING[] = "UserInput.DefaultNameOpening";

/// The object layer of whatever walks about the town: a level's camera leaves it out, as the level lies over the town.
inline constexpr int TOWN_WALKERS_LAYER = 8;

// Town interaction and photos; durations are in seconds.
inline constexpr int CELL_SIZE_HISTORICAL_PHOTO = 128;
inline constexpr float BUILDING_START_PRESS_DURATION = 0.25f;
inline constexpr float BUILDING_END_PRESS_DURATION = 1.15f;
// A distance, so the seconds in the heading above do not apply to it.
inline constexpr float BUILDING_DRAGGING_DISTANCE = 10.0f;

// Server session (milliseconds) and social requests (seconds).
inline constexpr char UNAUTHORIZED_SESSION[] = "UNAUTH";
// 600000 ms are 600 seconds, or 10 minutes. The delays below are in seconds, so convert before
// comparing: 2.0f there is 2000 here.
inline constexpr int64_t SESSION_DISCONNECT_TIME = 600000;
inline constexpr float FACEBOOK_REQUESTS_SHORT_DELAY = 2.0f;
// Five times the short delay. As a `float` of seconds it can be passed as it is to
// `InvokeHelper::Invoke`.
inline constexpr float FACEBOOK_REQUESTS_LONG_DELAY = 10.0f;

// Interface sound names.
inline constexpr char UI_AUDIO_CLIP_DEMO[] = "demo";
// The sounds are bare names with neither folder nor extension. Under `PATH_TO_UI_AUDIO_CLIPS` this
// one would be "Audio/UI/boardshow".
inline constexpr char UI_AUDIO_CLIP_BOARDSHOW[] = "boardshow";
inline constexpr char UI_AUDIO_CLIP_BOOSTERFALLIN[] = "boosterfallin";
inline constexpr char UI_AUDIO_CLIP_BUTTONCLICK[] = "buttonclick";
inline constexpr char UI_AUDIO_CLIP_CHESTAPPEAR[] = "chestappear";
inline constexpr char UI_AUDIO_CLIP_CHESTJUMP[] = "chestjump";
inline constexpr char UI_AUDIO_CLIP_CHESTOPEN[] = "chestopen";
inline constexpr char UI_AUDIO_CLIP_COINAPPEAR[] = "coinappear";
inline constexpr char UI_AUDIO_CLIP_COINCREATE[] = "coincreate";
inline constexpr char UI_AUDIO_CLIP_COINHIT[] = "coinhit";
inline constexpr char UI_AUDIO_CLIP_CUPIDCLOSE[] = "cupidclose";
inline constexpr char UI_AUDIO_CLIP_CUPIDDEGRADE[] = "cupiddegrade";
inline constexpr char UI_AUDIO_CLIP_CUPIDOPEN[] = "cupidopen";
inline constexpr char UI_AUDIO_CLIP_CUPIDUPGRADE[] = "cupidupgrade";
inline constexpr char UI_AUDIO_CLIP_FAILADDMOVES[] = "failaddmoves";
inline constexpr char UI_AUDIO_CLIP_FASTMOVEIN[] = "fastmovein";
// The shortened spelling is part of the name that is looked up, so it cannot be tidied here alone.
inline constexpr char UI_AUDIO_CLIP_FINISHSTH[] = "finishsth";
inline constexpr char UI_AUDIO_CLIP_GETSINGLEREWARD[] = "getsinglereward";
inline constexpr char UI_AUDIO_CLIP_GOALFINISH[] = "goalfinish";
inline constexpr char UI_AUDIO_CLIP_GAMEOVER[] = "gameover";
inline constexpr char UI_AUDIO_CLIP_LIGHTOUT[] = "lightout";
inline constexpr char UI_AUDIO_CLIP_MAGICSWISH[] = "magicswish";
inline constexpr char UI_AUDIO_CLIP_MOVESTOBOMBS[] = "movestobombs";
// Has "move" where the name above has "moves"; the two are easily mistyped for each other.
inline constexpr char UI_AUDIO_CLIP_MOVETOBOOSTER[] = "movetobooster";
inline constexpr char UI_AUDIO_CLIP_PIECESADD[] = "piecesadd";
inline constexpr char UI_AUDIO_CLIP_PIECESPICKOUT[] = "piecespickout";
inline constexpr char UI_AUDIO_CLIP_PROGRESSADD[] = "progressadd";
inline constexpr char UI_AUDIO_CLIP_REWARDSHOW[] = "rewardshow";
// The one sound name with an underscore, so the texts cannot be derived by dropping underscores
// from the constants' names.
inline constexpr char UI_AUDIO_CLIP_STAR_WIN[] = "star_win";
inline constexpr char UI_AUDIO_CLIP_TASKAPPEAR[] = "taskappear";
inline constexpr char UI_AUDIO_CLIP_TASKHIT[] = "taskhit";

} // namespace KelpConstants
