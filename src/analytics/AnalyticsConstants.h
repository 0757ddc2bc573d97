/*
 * Holds the fixed vocabulary of analytics reports, with small mappings from game types to ids and
 * names. The constants and functions are all static, so they are used through the struct's name
 * and no object of it carries state. The strings are what ends up in a report: editing a value
 * changes the report, while renaming a constant touches only the code. Being inline, each constant
 * is one object shared by every source file that includes the header.
 */
#pragma once

#include "match3/level/Match3Type.h"
#include "player/BoosterType.h"
#include "player/SoftCurrencyType.h"

#include <string>

// Declaring the class is enough here, because the header only passes a pointer to it. The dynamic
// casts in the source file need the full type from Rewards.h.
class BaseReward;

/// The names and numbers by which the back office knows events, their parameters, and the things that a player
/// gains and spends. "{0}" and the like are places for a formatted value.
struct AnalyticsConstants {
    // An id with the name reported beside it. It is an aggregate, and the mappings rely on that to
    // return a braced pair such as {2, "Lives"}, so the order of the two members matters.
    struct Product {
        int id = 0;
        std::string name;

        // Compares id and name together, and C++20 derives != from it. The id alone does not tell
        // results of different mappings apart: 1 is "Gold" for a currency and "Regular level" for
        // a level category.
        bool operator==(const Product&) const = default;
    };

    // General.
    static inline const std::string DEFAULT_KEY = "";
    // GetProductByCurrency spells its own "Materials", so the two texts stay equal only if they
    // are changed together.
    static inline const std::string MATERIALS_KEY = "Materials";
    // TrackIAP in AnalyticsController.cpp passes the same text as a literal, so a change here does
    // not reach that report.
    static inline const std::string ISO_CODE_USD = "USD";

    // Parameter names. Four values occur under two names each.
    static inline const std::string PARAM_BOOSTER_NOOBH_HELP_BOUGHT = "BoosterNoobHelpBought";
    // The version keys follow no common pattern: this one is "bundle_ver" and the minor one
    // "bundle_ver_minor", but the major one is "major_bundle_version". Take the constant rather
    // than building a key from another.
    static inline const std::string PARAM_BUNDLE_VERSION = "bundle_ver";
    static inline const std::string PARAM_LEVEL_VERSION = "level_ver";
    static inline const std::string PARAM_AB_GROUP = "abgroup";
    static inline const std::string PARAM_IS_TUTORIAL = "is_tutorial";
    static inline const std::string PARAM_TYPE = "type";
    static inline const std::string PARAM_TYPE_ID = "type_id";
    static inline const std::string PARAM_LEVEL_ID = "level_id";
    static inline const std::string PARAM_LEVEL_MAT_ID = "level_mat_id";
    static inline const std::string PARAM_STEPS_LIMIT = "steps_lim";
    // Formatted with 3, this gives "goal_3". The pattern is a std::string and not a compile-time
    // constant, so fmt can check it only at run time, where a placeholder without an argument
    // throws fmt::format_error.
    static inline const std::string PARAM_GOAL = "goal_{0}";
    static inline const std::string PARAM_TILES_REC = "tiles_rec_{0}";
    // PARAM_BOOSTER_X further down holds the same text, so the two constants address one parameter
    // and not two.
    static inline const std::string PARAM_X_BOOSTER = "x_booster";
    static inline const std::string PARAM_X_BOOSTER_SPEED = "x_booster_speed";
    static inline const std::string PARAM_COMPLETED = "completed";
    static inline const std::string PARAM_COMPLETED_TYPE = "type_completed";
    static inline const std::string PARAM_AD_STEPS = "adsteps";
    // "boosts_onlvl" and "boosts_beforelvl" are not the keys "boost_used_inlvl" and
    // "boost_used_beforelvl" further down. The names are close, but the four texts are distinct.
    static inline const std::string PARAM_BOOSTS_ON_LEVEL = "boosts_onlvl";
    static inline const std::string PARAM_BOOSTS_BEFORE_LEVEL = "boosts_beforelvl";
    static inline const std::string PARAM_UNUSED_STEPS = "unused_steps";
    static inline const std::string PARAM_GOLD_VALUE = "gold_value";
    static inline const std::string PARAM_LEVEL_DEPOSITS = "level_deposits";
    static inline const std::string PARAM_COINS_SPENT = "coins_spent";
    static inline const std::string PARAM_COINS_RECEIVED = "coins_received";
    // Formatted with 2, this gives "curr2_received", which is exactly the fixed key after it. A
    // report that fills in index 2 and also sets the fixed key would address one parameter twice.
    static inline const std::string PARAM_CURR_RECEIVED = "curr{0}_received";
    static inline const std::string PARAM_CURR2_RECEIVED = "curr2_received";
    static inline const std::string PARAM_NEW_DEPOSITOR = "new_depositor";
    static inline const std::string PARAM_IS_DEPOSITOR = "is_depositor";
    static inline const std::string PARAM_GROSS = "gross";
    static inline const std::string PARAM_BOOSTER = "booster_{0}";
    // No underscore stands before the number: 3 gives "booster_add3" here but "booster_3" with
    // PARAM_BOOSTER.
    static inline const std::string PARAM_BOOSTER_ADD = "booster_add{0}";
    static inline const std::string PARAM_RATIO = "ratio{0}";
    static inline const std::string PARAM_TUTORIAL_STEP_ID = "tutorial_step_id";
    static inline const std::string PARAM_CATEGORY_ID = "category_id";
    static inline const std::string PARAM_ITEM_ID = "item_id";
    static inline const std::string PARAM_COINS_BALANCE = "coins_balance";
    static inline const std::string PARAM_SOURCE_TYPE_ID = "source_type_id";
    static inline const std::string PARAM_SOURCE_ID = "source_id";
    // The pre and post patterns pair up only when both are filled with the same index: 1 gives
    // "pre_curr1" and "post_curr1".
    static inline const std::string PARAM_PRE_CURR = "pre_curr{0}";
    static inline const std::string PARAM_POST_CURR = "post_curr{0}";
    static inline const std::string PARAM_PRE_BOOST = "pre_boost{0}";
    static inline const std::string PARAM_POST_BOOST = "post_boost{0}";
    static inline const std::string PARAM_FRIENDS = "friends";
    static inline const std::string PARAM_PURCHASE_NAME = "purchase_name";
    static inline const std::string PARAM_PRICE = "price";
    static inline const std::string PARAM_LOCATION_ID = "location_id";
    static inline const std::string PARAM_ACTION_ID = "action_id";
    static inline const std::string PARAM_TARGET = "target";
    static inline const std::string PARAM_END = "end";
    static inline const std::string PARAM_REWARD_TYPE = "reward_type";
    // The text is plain "reward", which has to stay apart from "reward_type" and "reward_id".
    static inline const std::string PARAM_REWARD_COUNT = "reward";
    static inline const std::string PARAM_BUSINESS_ID = "business_id";
    static inline const std::string PARAM_CURRENCY_SPENT = "curr_spent{0}";
    static inline const std::string PARAM_SPENT = "spent";
    static inline const std::string PARAM_CURRENCY_TYPE = "curr_type";
    static inline const std::string PARAM_TRAINING_ID = "training_id";
    static inline const std::string PARAM_SCREEN_SOURCE = "screen_source";
    static inline const std::string PARAM_TRIGGERED_BY = "trig_by";
    // The old side of a change is spelled "_last" and the new side "_new". The currency patterns
    // below do the same, so 2 gives "currency2_last" and "currency2_new".
    static inline const std::string PARAM_LEVEL_ID_OLD = "level_id_last";
    static inline const std::string PARAM_LEVEL_MAT_ID_OLD = "level_mat_id_last";
    static inline const std::string PARAM_LEVEL_ID_NEW = "level_id_new";
    static inline const std::string PARAM_LEVEL_MAT_ID_NEW = "level_mat_id_new";
    static inline const std::string PARAM_CURRENCY = "currency{0}";
    static inline const std::string PARAM_CURRENCY_OLD = "currency{0}_last";
    static inline const std::string PARAM_CURRENCY_NEW = "currency{0}_new";
    static inline const std::string PARAM_UNSYNC_COINS = "unsync_coins";
    static inline const std::string PARAM_UNSYNC_LEVEL_MAIN = "unsync_level_main";
    static inline const std::string PARAM_SELECTED = "selected";
    static inline const std::string PARAM_LIVES_BALANCE = "lives_balance";
    static inline const std::string PARAM_BUILD_VERSION = "build_version";
    static inline const std::string PARAM_DURATION = "duration";
    static inline const std::string PARAM_START_TIME = "start_time";
    static inline const std::string PARAM_END_TIME = "end_time";
    static inline const std::string PARAM_ENVIRONMENT = "environment";
    static inline const std::string PARAM_MAJOR_BUNDLE_VERSION = "major_bundle_version";
    static inline const std::string PARAM_SYSTEM_LANGUAGE = "system_language";
    static inline const std::string PARAM_REWARD_ID = "reward_id";
    static inline const std::string PARAM_AMOUNT = "amount";
    static inline const std::string PARAM_ACCEPT = "accept";
    // The text is "business_level"; the word "item" appears only in the constant's name.
    static inline const std::string PARAM_BUSINESS_ITEM_LEVEL = "business_level";
    static inline const std::string PARAM_TASK_ID = "task_id";
    static inline const std::string PARAM_TASK_TYPE = "task_type";
    static inline const std::string PARAM_TASK_ACTION_ID = "task_action_id";
    static inline const std::string PARAM_CURRENCY_BALANCE = "curr_bal{0}";
    static inline const std::string PARAM_LOCATION_UNLOCKED = "location_unlocked";
    static inline const std::string PARAM_AB_TESTGROUP_ID = "ab_testgroup_id";
    static inline const std::string PARAM_AB_TESTGROUP_VER = "ab_testgroup_ver";
    static inline const std::string PARAM_STARTED = "started";
    static inline const std::string PARAM_PASSED = "passed";
    // A text of its own beside PARAM_BOOSTER_NOOBH_HELP_BOUGHT, which holds
    // "BoosterNoobHelpBought".
    static inline const std::string PARAM_NOOB_HELP_BOUGHT_COUNT = "noob_help_bought";
    static inline const std::string PARAM_BOOST_USED_IN_LEVEL = "boost_used_inlvl";
    static inline const std::string PARAM_BOOST_USED_BEFORE_LEVEL = "boost_used_beforelvl";
    // From here to PARAM_BOOSTER_SWAP the texts are complete and have no placeholder, unlike
    // "booster_{0}", so they are used as they stand.
    static inline const std::string PARAM_BOOSTER_FRUITMIX_AND_WATERMELON = "FruitmixWatermelon";
    static inline const std::string PARAM_BOOSTER_WATERMELON = "Watermelon";
    static inline const std::string PARAM_BOOSTER_PUMPKIN_AND_WATERMELON = "PumpkinWatermelon";
    static inline const std::string PARAM_BOOSTER_MEGAGRAPEFRUIT = "Megagrapefruit";
    static inline const std::string PARAM_BOOSTER_VITAMIN_BOMB = "VitaminBomb";
    static inline const std::string PARAM_BOOSTER_RAKES = "Rakes";
    static inline const std::string PARAM_BOOSTER_SWAP = "Swap";
    // The closing dot is part of the value here and in PARAM_STEP_REFIL, while PARAM_REFIL_LIVES
    // has none. Trimming it would change the reported text.
    static inline const std::string PARAM_LIZARD_REFIL = "LizardRefill.";
    static inline const std::string PARAM_STEP_REFIL = "TurnsRefill.";
    static inline const std::string PARAM_REFIL_LIVES = "LivesRefill";
    // The space and the capitals are part of the key, so it must not be normalised to the style of
    // "curr_type".
    static inline const std::string PARAM_ISO_CODE = "ISO Code";
    static inline const std::string PARAM_TRANSACTION_ID = "TransactionID";
    static inline const std::string PARAM_CATEGORY = "category";
    static inline const std::string PARAM_TIME = "time";
    static inline const std::string PARAM_TIME_LIMIT = "time_limit";
    static inline const std::string PARAM_MECHANIC_ID = "mechanic_id";
    // A different key from PARAM_X_BOOSTER_SPEED, which holds "x_booster_speed".
    static inline const std::string PARAM_SPEED_X = "speedx_limit";
    static inline const std::string PARAM_BOOSTER_X = "x_booster";
    // This and the next two repeat the patterns of PARAM_BOOSTER, PARAM_GOAL and PARAM_TILES_REC.
    // Each pair is two separate strings, so changing one leaves users of the other on the old key.
    static inline const std::string PARAM_BOOSTER_FORMAT = "booster_{0}";
    static inline const std::string PARAM_GOAL_FORMAT = "goal_{0}";
    static inline const std::string PARAM_TILE_REC = "tiles_rec_{0}";
    static inline const std::string PARAM_SPENT_IN = "spent_in";
    static inline const std::string PARAM_DAY = "day";
    static inline const std::string PARAM_BUNDLE_VERSION_MINOR = "bundle_ver_minor";

    // Purchase kinds.
    static inline const std::string PURCHASE_TYPE_REFILL_OF_LIVES = "RefillOfLives";
    static inline const std::string PURCHASE_TYPE_CONINUE_PLAYING = "ContinuePlaying";
    static inline const std::string PURCHASE_TYPE_BOOSTS = "Boosts";

    // Steps of the first tutorial.
    static inline const std::string TUTORIAL_LOADED_PASSED = "first loaded passed";
    // Written with spaces, whereas TUTORIAL_STEP_PLAY_BUTTON_PRESSED holds "play_button_pushed"
    // with underscores. The two compare as different, so one constant cannot stand in for the
    // other.
    static inline const std::string TUTORIAL_PLAY_BUTTON_PUSHED = "play button pushed";
    static inline const std::string TUTORIAL_LEVEL_STARTED = "level_started_{0}";
    // Takes two values: "intro" and 2 give "intro_step_2_started". The finished pattern needs the
    // same two for both ends of a step to match.
    static inline const std::string TUTORIAL_SEQUENCE_MATCH3_FUE_STARTED_FORMAT = "{0}_step_{1}_started";
    static inline const std::string TUTORIAL_SEQUENCE_MATCH3_FUE_FINISHED_FORMAT = "{0}_step_{1}_finished";
    static inline const std::string TUTORIAL_STEP_PLAY_BUTTON_PRESSED = "play_button_pushed";
    static inline const std::string TUTORIAL_STEP_FIRST_LOADED_PASSED = " first_loaded_passed";

    // Categories.
    static inline const std::string CATEGORY_BUILDINGS_CUSTOMIZATION = "building";
    // Some category texts recur among the purchase sources below, such as "business", "match3" and
    // "shop". They are separate constants, so changing one group leaves the other as it was.
    static inline const std::string CATEGORY_BUSSINESS = "business";
    static inline const std::string CATEGORY_MATCH3 = "match3";
    static inline const std::string CATEGORY_FACEBOOK = "facebook";
    static inline const std::string CATEGORY_BOOSTERS = "boosters";
    static inline const std::string CATEGORY_SHOP = "shop";
    static inline const std::string CATEGORY_IAP = "iap";
    static inline const std::string CATEGORY_ADS = "ads";
    static inline const std::string CATEGORY_LOCATION = "location";

    // Where coins come from.
    static inline const std::string COINS_SOURCE_ID_DAILY = "daily";
    static inline const std::string COINS_SOURCE_ID_TIMED = "timed";
    static inline const std::string COINS_SOURCE_ID_COMPLETE_LEVEL = "complete_level";
    static inline const std::string COINS_SOURCE_ID_BONUS = "bonus";
    static inline const std::string COINS_SOURCE_ID_GIFT = "gift";
    static inline const std::string COINS_SOURCE_ID_COMPLETE_CHAPTER = "complete_chapter";
    static inline const std::string COINS_SOURCE_ID_COMPLETE_DAY = "complete_day";
    // Not the same source as COINS_SOURCE_ID_DAILY, whose text is "daily"; matching by prefix
    // would mix the two.
    static inline const std::string COINS_SOURCE_ID_DAILY_BONUS = "daily_bonus";
    static inline const std::string COINS_SOURCE_ID_MISSING_DAYS = "missing_days";

    // Where a purchase was offered: the kind of place, then the place.
    static inline const std::string BUY_IAP_SOURCE_TYPE_ID_JOURNAL = "journal";
    static inline const std::string BUY_IAP_SOURCE_TYPE_ID_MATCH3 = "match3";
    // AD_TARGET_LIVES has the same text, so the word alone does not tell a purchase source from an
    // ad target.
    static inline const std::string BUY_IAP_SOURCE_TYPE_ID_REFILL_LIVES = "lives";
    static inline const std::string BUY_IAP_SOURCE_TYPE_ID_DEFAULT = "default";
    // Plural, like SHOP_CATEGORY_ID_BUILDINGS, whereas CATEGORY_BUILDINGS_CUSTOMIZATION is the
    // singular "building".
    static inline const std::string BUY_IAP_SOURCE_TYPE_ID_BUILDINGS = "buildings";
    static inline const std::string AD_SOURCE_TYPE_LIVES = "match3_end_lives";
    static inline const std::string BUY_IAP_SOURCE_ID_BUSINESS = "business";
    static inline const std::string BUY_IAP_SOURCE_ID_SHOP = "shop";
    static inline const std::string BUY_IAP_SOURCE_ID_CUSTOMIZATION = "customization";
    static inline const std::string BUY_IAP_SOURCE_ID_GET_MORE_LIVES = "get_more_lives";
    static inline const std::string BUY_IAP_SOURCE_ID_SPEED_UP = "speed_up";
    static inline const std::string BUY_IAP_SOURCE_ID_BUY_BOOSTERS_BEFORE_MATCH3 = "boosters_pre_level";
    static inline const std::string BUY_IAP_SOURCE_ID_BUY_BOOSTERS_HAMMER = "booster_hammer";
    static inline const std::string BUY_IAP_SOURCE_ID_BUY_BOOSTERS_AFTER_FAIL = "boosters_after_fail";
    static inline const std::string BUY_IAP_SOURCE_ID_OUT_OF_MOVES = "out_of_moves";
    static inline const std::string BUY_IAP_SOURCE_ID_BALOONS_FAIL = "baloons_fail";
    static inline const std::string BUY_IAP_SOURCE_ID_NOOB_HELP = "noob_help";
    static inline const std::string BUY_IAP_SOURCE_ID_TIMED_UP = "timed_up";

    // Actions and sources.
    static inline const std::string LOCATION_ACTION_OPENED = "opened";
    static inline const std::string LOCATION_ACTION_RESTORED = "restored";
    // The reported word is "activate", so look for that in reports and not for the constant's
    // "build".
    static inline const std::string BUSINESS_ACTION_BUILD = "activate";
    static inline const std::string BUSINESS_ACTION_BUY = "buy";
    static inline const std::string BUSINESS_ACTION_REMOVED = "remove";
    static inline const std::string BUSINESS_ACTION_AVAILABLE = "available";
    static inline const std::string BUSINESS_ACTION_UPGRADE = "upgrade";
    static inline const std::string RATE_APP_SCREEN_SOURCE_LEVEL_FINISHED = "level_finished";
    static inline const std::string RATE_APP_SCREEN_SOURCE_SETTINGS = "settings";
    static inline const std::string RATE_APP_TRIGGERED_BY_USER = "user";
    static inline const std::string SHOP_CATEGORY_ID_BUILDINGS = "buildings";
    static inline const std::string AD_TARGET_COINS = "coins";
    static inline const std::string AD_TARGET_LIVES = "lives";
    // The same word as BUSINESS_ACTION_AVAILABLE, so a reader needs the event around it to know
    // what became available.
    static inline const std::string TRAINING_ACTION_AVAILABLE = "available";
    static inline const std::string TRAINING_ACTION_FINISHED = "finished";
    static inline const std::string SHARE_TYPE_FB = "fb";
    static inline const std::string SHARE_TYPE_APP = "app";
    // Needs three values: 1, 2 and 3 give "match3_1_2_3". With fewer, fmt throws
    // fmt::format_error; surplus arguments are ignored.
    static inline const std::string SHARE_SCREEN_SOURCE_MATCH3 = "match3_{0}_{1}_{2}";
    static inline const std::string SHARE_SCREEN_SOURCE_DEFAULT = "game_ui";
    static inline const std::string SHARE_TRIGGERED_BY_USER = "user";
    static inline const std::string INVITE_TRIGGERED_BY_USER = "user";
    static inline const std::string INVITE_SCREEN_SOURCE = "default";

    // The id is the enumerator's own number, so inserting or reordering values in BoosterType
    // shifts ids against those already reported.
    static int GetBoosterId(BoosterType type) { return static_cast<int>(type); }
    /// The back office knows one business by an older name.
    static std::string GetBusinessName(const std::string& businessName);
    /// Coins, a booster or lives; (0, "") for any other reward or none.
    static Product GetProductByReward(const BaseReward* reward);
    // GetProductByReward returns this pair for a full refill and for a single life alike, so the
    // report does not tell the two apart.
    static Product LivesProduct() { return {2, "Lives"}; }
    // The name is taken from the enumerator, so renaming one in BoosterType changes the report
    // even though the id stays.
    static Product GetProductByBooster(BoosterType type) { return {static_cast<int>(type), engine::EnumName(type)}; }
    // Coins give the same (1, "Gold") that GetProductByReward gives for a CoinsReward, so both
    // routes report one product.
    static Product GetProductByCurrency(SoftCurrencyType type);
    // Additional, Training and Business give 2, 16 and 17. Any other type gives 1, and so does a
    // newly added one until it has its own case.
    static int GetMovementSourceId(Match3Type type);
    // Works like GetMovementSourceId but with its own numbers: 9, 10 and 11, and 8 for any other
    // type. The two results are not interchangeable.
    static int GetLevelTypeId(Match3Type type);
    // `key` ends the name for Business, where "2" gives "Food cart upgrade level_2", and picks the
    // animal for Training. For other types it is ignored.
    static Product GetMatch3Category(Match3Type type, const std::string& key);
    static int GetNetworkID() { return 8; }
};
