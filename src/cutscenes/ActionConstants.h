/*
 * Gathers the words that pick an action or condition kind in cutscene sources, in one list for
 * each. The struct is nested in `ActionStage`, which is why that header comes first. The words are
 * data shared with the sources: a constant can be renamed freely, but a changed word no longer
 * matches the sources that use it.
 */
#pragma once

#include "cutscenes/ActionStage.h"

/// The kind words of actions and conditions, as cutscene sources name them.
struct ActionStage::Constants {
    // Words must be compared whole and as text. A `std::string` compared with one of these arrays
    // compares characters, whereas two arrays compared with `==` compare addresses.
    struct ActionConstants {
        static constexpr char ANIMATION[] = "animation";
        static constexpr char CAMERA[] = "camera";
        // This word is also the beginning of the other `goto` words, so a test by prefix would
        // take "gotopoint" for "goto".
        static constexpr char GOTO[] = "goto";
        static constexpr char GOTO_CHARACTERS[] = "gotocharacters";
        static constexpr char GOTO_POINT[] = "gotopoint";
        static constexpr char GOTO_RANDOM_POINT[] = "gotorandompoint";
        static constexpr char GOTO_NAMED_POINT[] = "gotonamedpoint";
        static constexpr char GOTO_RANDOM_NAMED_POINT[] = "gotorandomnamedpoint";
        static constexpr char NAVIGATION_ANIMATION[] = "navigationanimation";
        static constexpr char SHOW_BUBBLE_TEXT[] = "showbubbletext";
        // The word puts "random" first, unlike the constant: "randomshowbubbletext".
        static constexpr char SHOW_RANDOM_BUBBLE_TEXT[] = "randomshowbubbletext";
        static constexpr char SHOW_BUBBLE_ICONS[] = "showbubbleicons";
        static constexpr char SHOW_TEXT[] = "showtext";
        static constexpr char HIDE_TEXT[] = "hidetext";
        static constexpr char BUILDING_BUILD[] = "buildingbuild";
        static constexpr char BUILDING_PROGRESS[] = "buildingprogress";
        static constexpr char BUILDING_CRAFT_STAGE[] = "buildingcraftstage";
        static constexpr char BUILDING_CUSTOMIZE[] = "buildingcustomize";
        static constexpr char BUILDING_FINISH[] = "buildingfinish";
        static constexpr char BUILDING_SHOP_SKIN[] = "buildingshopskin";
        // Also a prefix of the next word, "pausewhilecharactersmove".
        static constexpr char PAUSE[] = "pause";
        static constexpr char PAUSEWHILECHARACTERSMOVE[] = "pausewhilecharactersmove";
        static constexpr char DIALOGUE_ANIMATION[] = "dialogueanimation";
        static constexpr char CHANGE_DIALOGUE_SPRITE[] = "changedialoguesprite";
        static constexpr char ADD_QUEST[] = "addquest";
        static constexpr char IDLE_ENABLE[] = "idleenable";
        static constexpr char SHOW_CUTSCENE[] = "showcutscene";
        static constexpr char HIDE_CUTSCENE[] = "hidecutscene";
        static constexpr char ADD_ACTION_STAGE[] = "addactionstage";
        static constexpr char AUDIO_CLIP[] = "audioclip";
        // The word differs from the constant: sources say "setshopitemstatus", not
        // "unlockshopitem".
        static constexpr char UNLOCK_SHOP_ITEM[] = "setshopitemstatus";
        static constexpr char UNLOCK_TRAINING_ITEM[] = "unlocktrainingitem";
        static constexpr char BLACK_OUT_SCREEN[] = "blackoutscreen";
        static constexpr char HIDE_BLACK_OUT_SCREEN[] = "hideblackoutscreen";
        static constexpr char IDLE_ANIMATIONS[] = "idleanimations";
        static constexpr char ADD_MAIL[] = "addmail";
        static constexpr char CAMERA_ZOOM[] = "camerazoom";
        static constexpr char ADD_CHARACTER[] = "addcharacter";
        // The word is spelled "addcharacterwithbox", whatever the constant's spelling;
        // "addcharacter" is a prefix of it.
        static constexpr char ADD_CHARACTER_WTIH_BOX[] = "addcharacterwithbox";
        static constexpr char REMOVE_CHARACTER[] = "removecharacter";
        static constexpr char DAILY_REWARD[] = "dailyreward";
        static constexpr char CHAPTER_REWARD[] = "chapterreward";
        static constexpr char ADD_QUEST_NOTIFICATION[] = "addquestnotification";
        static constexpr char UNLOCK_STORY_PHOTO[] = "unlockstoryphoto";
        static constexpr char UNLOCK_JOURNAL_FRIEND[] = "unlockjournalfriend";
        static constexpr char UNLOCK_ANIMAL_AREA_JOURNAL[] = "unlockanimalareajournal";
        static constexpr char SET_USER_STRING[] = "setuserstring";
        static constexpr char SET_DIRECTION[] = "setdirection";
        static constexpr char BOOL_ANIMATION[] = "boolanimation";
        // Has a capital letter, as "openPopup" does, while the other action words are all lower
        // case. A source word put into lower case before an exact comparison would miss these two.
        static constexpr char OPEN_JOURNAL[] = "openJournal";
        static constexpr char GOTO_AND_REMOVE[] = "gotoandremove";
        static constexpr char SHOW_FUE[] = "showfue";
        static constexpr char HIDE_FUE[] = "hidefue";
        // The word has the usual spelling, "unlockachievement", which the constant lacks.
        static constexpr char UNLOCK_ACHIVEMENT[] = "unlockachievement";
        static constexpr char SHOW_MAIL[] = "showmail";
        static constexpr char OPEN_POPUP[] = "openPopup";
        static constexpr char GIFT[] = "gift";
        static constexpr char BUSINESS_BUILD[] = "businessbuild";
    };

    // The first four words have a matching value in `ConditionType`; the other eight have none, so
    // that enum cannot stand in for this list.
    struct ConditionConstants {
        static constexpr char TIME_OF_DAY[] = "timeofday";
        static constexpr char ABSENCE_TIME[] = "absencetime";
        // The underscore falls inside the second word of the name here and in the next constant;
        // the texts are plain "winningstreak" and "losingstreak".
        static constexpr char WINNINGS_TREAK[] = "winningstreak";
        static constexpr char LOSINGS_TREAK[] = "losingstreak";
        static constexpr char BUILDING_CREATED[] = "buildingcreated";
        static constexpr char CURRENT_CHAPTER[] = "currentchapter";
        static constexpr char MATCH3LEVEL[] = "match3level";
        static constexpr char QUEST_COMPLETE[] = "questcomplete";
        static constexpr char NEXT_QUEST_AVAILABLE[] = "nextquestavailable";
        static constexpr char BUILDING_HAS_SKIN[] = "buildinghasskin";
        static constexpr char ANIMATOR_BOOL[] = "animatorbool";
        static constexpr char BUILDING_CURRENT_SKIN[] = "buildingcurrentskin";
    };
};
