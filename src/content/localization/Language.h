#pragma once

#include "core/Basics.h"
#include "core/LanguageCode.h"
#include "engine/data/OrderedMap.h"

class ILocalize;
class LocalizationSettings;
class PluralisationForms;

/// The texts of the current language. It chooses a language on first use, switches on request, downloading a
/// language's bundle if need be, and then has the screens refresh.
class Language {
public:
    // clang-format off
    ENGINE_NESTED_ENUM(ISOCountryCode,
        AX, AF, AL, DZ, AS, AD, AO, AI, AQ, AG, AR, AM, AW, AU, AT, AZ, BS, BH, BD, BB, BY, BE, BZ, BJ, BM, BT, BO,
        BA, BW, BV, BR, IO, BN, BG, BF, BI, KH, CM, CA, CV, KY, CF, TD, CL, CN, CX, CC, CO, KM, CD, CG, CK, CR, CI,
        HR, CU, CY, CZ, DK, DJ, DM, DO, EC, EG, SV, GQ, ER, EE, ET, FK, FO, FJ, FI, FR, GF, PF, TF, GA, GM, GE, DE,
        GH, GI, GR, GL, GD, GP, GU, GT, GN, GW, GY, HT, HM, HN, HK, HU, IS, IN, ID, IR, IQ, IE, IL, IT, JM, JP, JO,
        KZ, KE, KI, KP, KR, KW, KG, LA, LV, LB, LS, LR, LY, LI, LT, LU, MO, MK, MG, MW, MY, MV, ML, MT, MH, MQ, MR,
        MU, YT, MX, FM, MD, MC, MN, MS, MA, MZ, MM, NA, NR, NP, NL, AN, NC, NZ, NI, NE, NG, NU, NF, MP, NO, OM, PK,
        PW, PS, PA, PG, PY, PE, PH, PN, PL, PT, PR, QA, RE, RO, RU, RW, SH, KN, LC, PM, VC, WS, SM, ST, SA, SN, CS,
        SC, SL, SG, SK, SI, SB, SO, ZA, GS, ES, LK, SD, SR, SJ, SZ, SE, CH, SY, TW, TJ, TZ, TH, TL, TG, TK, TO, TT,
        TN, TR, TM, TC, TV, UG, UA, AE, GB, US, UM, UY, UZ, VU, VA, VE, VN, VG, VI, WF, EH, YE, ZM, ZW, XX);
    // clang-format on

    /// The player has left a language download with the back key.
    static inline Event<> OnAbortSwitch;
    /// While anyone listens, refreshing the screens with `OnLanguageSwitch` is up to them.
    static inline Event<> OnSuccessSwitch;
    /// The languages that may be offered and restored.
    static inline std::vector<std::string> languageFilter{"EN"};

    /// The text of a key, or "#!#key#!#". The sheet does not narrow the search.
    static std::string Get(const std::string& key, const std::string& sheetTitle = "");
    static bool Has(const std::string& key, const std::string& sheetTitle = "");
    static LanguageCode CurrentLanguage();
    static const PluralisationForms& CurrentPf();
    static Asset<LocalizationSettings> Settings();

    static std::vector<std::string> GetLanguages();
    /// Shipped, and let through by the filter.
    static bool IsLanguageAvailable(const std::string& code);
    /// True when a switch to that language has begun. A language that is not available is refused.
    static bool SwitchLanguage(const std::string& code);
    static bool SwitchLanguage(LanguageCode code, bool ignoreCurrent = false);
    /// From the device's name for its language, such as "English" or "ChineseSimplified"; `N` if it is unknown.
    static LanguageCode LanguageNameToCode(const std::string& systemLanguage);
    /// Empty for a language that has no bundle of its own.
    static std::optional<std::string> GetBundleNameByLanCode(LanguageCode code);
    /// The language's bundle, or "lang_en", which stands for the built-in content.
    static std::string BundleOf(LanguageCode code) { return GetBundleNameByLanCode(code).value_or(BuiltInBundle); }
    static constexpr char BuiltInBundle[] = "lang_en";

    /// Refreshes every localized component.
    static void OnLanguageSwitch();
    static std::vector<Ref<ILocalize>> FindILocalize();

    /// The current language's variant of a built-in asset.
    template <class T>
    static Asset<T> GetAsset(const std::string& name)
    {
        return engine::Assets::Load<T>("Languages/Assets/" + engine::EnumName(CurrentLanguage()) + "/" + name);
    }
    static bool HasLanguageFile(const std::string& lang, const std::string& sheetTitle);
    static std::string GetLanguageFileContents(const std::string& sheetTitle);

    static ISOCountryCode GetCountryNameA2(int country) { return static_cast<ISOCountryCode>(country); }
    /// In the current language.
    static std::string GetCountryFullName(int country);
    static std::string GetCountryFullName(const std::string& code) { return Get(code); }
    /// From two-letter code to upper-case English name, in the order of `ISOCountryCode`.
    static const engine::OrderedMap<std::string, std::string>& IsoCountry();
};
