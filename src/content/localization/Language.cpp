/*
 * Keeps the texts of the current language in one table and moves the game from one language to
 * another. The shared state sits behind State(), whose first call also chooses the starting
 * language. A switch passes from SwitchLanguage to DoSwitch, which changes language at once,
 * downloads the bundle first, or falls back to the default language. DoSwitchLanguage reads the
 * new table and then has assets, scene objects and components refresh, while Get and Has look keys
 * up in that table.
 */
#include "content/localization/Language.h"

#include "content/AssetBundlesLoader.h"
#include "content/ResourceManager.h"
#include "content/TextFiles.h"
#include "content/localization/ILocalize.h"
#include "content/localization/LanguageCodeToBundleSettings.h"
#include "content/localization/LocalizationSettings.h"
#include "content/localization/LocalizedAsset.h"
#include "content/localization/PluralisationForms.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Strings.h"
#include "engine/data/Xml.h"
#include "platform/Device.h"
#include "ui/popups/UIServiceDownloadPopup.h"
#include "ui/windows/UIMainController.h"
#include <unordered_map>

using namespace engine;

namespace {

constexpr char SettingsPath[] = "SettingsBundles/LocalizationSettings";
constexpr char LastLanguageKey[] = "R2I_lastLanguage";
constexpr char BuiltInTextFolder[] = "lang_en/Languages/Text/";
/// Holds a folder for each language code, whose files join that language's table.
constexpr char FeatureTextFolder[] = "texts/";

using Table = std::unordered_map<std::string, std::string>;

// The table stays empty until the first one has been read, and DoSwitchLanguage takes that
// emptiness to mean that the game is starting.
struct LanguageState {
    std::vector<std::string> availableLanguages;
    LanguageCode currentLanguage = LanguageCode::N;
    std::optional<Table> currentEntrySheets;
    std::optional<PluralisationForms> plurals;
};

void ChooseFirstLanguage();

LanguageState& State()
{
    static LanguageState state;
    static bool begun = false;
    // The flag is set before the work because ChooseFirstLanguage comes back into State() through
    // the availability checks, and those nested calls must get the state as it stands. Doing the
    // work in the static's own initializer would re-enter that initializer, which C++ does not
    // allow. The codes are listed before the choice since the checks read them.
    if (!std::exchange(begun, true)) {
        Log("public static class Language  INIT ....");
        for (const LanguageGroup& group : Language::Settings()->availableLanguageGroup)
            for (const LanguageCode code : group.languages)
                state.availableLanguages.push_back(EnumName(code));
        ChooseFirstLanguage();
    }
    return state;
}

bool IsShipped(const std::string& code)
{
    return std::ranges::count(State().availableLanguages, code) > 0;
}

LanguageCode DefaultLanguage()
{
    return LocalizationSettings::GetLanguageEnum(Language::Settings()->defaultLangCode);
}

/// The device's language, or the shipped variant of it.
std::optional<LanguageCode> SystemLanguage()
{
    const platform::DeviceInfo device = platform::Device::Current().Info();
    // The language's name is tried first, and the code only when the name is unknown.
    LanguageCode code = Language::LanguageNameToCode(device.language);
    // "iv" names the invariant culture, which has no language.
    if (code == LanguageCode::N && !device.languageCode.empty() && device.languageCode != "iv")
        code = LocalizationSettings::GetLanguageEnum(device.languageCode);
    if (Language::IsLanguageAvailable(EnumName(code)))
        return code;
    // A plain language gives way to its regional variant: a device set to Portuguese gets PT_BR
    // when PT is not available but PT_BR is shipped.
    if (code == LanguageCode::EN && IsShipped("EN_GB"))
        return LanguageCode::EN_GB;
    if (code == LanguageCode::PT && IsShipped("PT_BR"))
        return LanguageCode::PT_BR;
    return std::nullopt;
}

void ChooseFirstLanguage()
{
    const LanguageCode fallback = DefaultLanguage();
    const std::string last = KeyValueStore::GetString(LastLanguageKey);
    Log("R2I_lastLanguage: {}", last);
    if (Language::IsLanguageAvailable(last)) {
        Log("switch language on ini: {}", last);
        Language::SwitchLanguage(last);
    } else {
        // These values go to the overload that takes an enum, which does not consult the filter,
        // so the default language is accepted even if the filter leaves it out.
        Language::SwitchLanguage(Language::Settings()->useSystemLanguagePerDefault ? SystemLanguage().value_or(fallback)
                                                                                   : fallback);
    }
}

/// A table file: its text, its name for messages, and whether the game carries it.
struct TableFile {
    std::string text;
    std::string name;
    bool builtIn = false;
};

TableFile ReadLanguageFile(const std::string& assetName)
{
    Asset<TextAsset> file;
    // This reads the language from the shared state, so currentLanguage must be set before a table
    // is read.
    if (const LanguageCode code = State().currentLanguage; code != LanguageCode::EN)
        file = AssetBundlesLoader::GetTextAssetLan(Language::BundleOf(code), assetName);
    const bool builtIn = !file;
    if (builtIn)
        file = ResourceManager::GetLanguageFile(BuiltInTextFolder + assetName);
    // With no file in either place the result has empty text but still a name, so that AddEntries
    // can say what is missing.
    if (!file)
        return {.name = BuiltInTextFolder + assetName + ".xml", .builtIn = true};
    return {file->text, TextFileName(*file, "xml", assetName), builtIn};
}

std::string UnescapeXML(std::string text)
{
    constexpr std::pair<const char*, const char*> entities[] = {
        {"&apos;", "'"}, {"&quot;", "\""}, {"&gt;", ">"}, {"&lt;", "<"}, {"&amp;", "&"}};
    // The ampersand comes last so that nothing is unescaped twice: "&amp;lt;" becomes "&lt;" and
    // stays that way, where the other order would turn it into "<".
    for (const auto& [entity, character] : entities)
        text = Replace(text, entity, character);
    return text;
}

/// A malformed file adds nothing. The built-in texts that the game starts with are required to be whole: without them
/// every window would show keys in place of words, so a file of them that is empty or damaged stops the start instead.
void AddEntries(Table& table, const TableFile& file, bool required)
{
    try {
        if (file.text.empty()) {
            if (required)
                throw Error("{} is empty or missing", file.name);
            return;
        }
        // The key is the value of an entry's first attribute, whatever that attribute is called. A
        // key met again replaces the earlier text, so the files read later win.
        const XmlElement root = XmlElement::Parse(file.text, file.name);
        for (const XmlElement* entry : root.FindAll("entry"))
            table[entry->attributes.empty() ? "" : entry->attributes.front().second] = UnescapeXML(Trim(entry->text));
    } catch (const Error& error) {
        // The error for an empty file, thrown above, is caught here too and gets the same ending.
        if (required)
            throw Error("{}; the game cannot go on without its texts", error.what());
        LogError("{}", error.what());
    }
}

/// `atStart`: the first table of the game, which must be whole where it is built in.
Table ReadTable(LanguageCode code, bool atStart)
{
    Table table;
    const std::string name = ToLower(EnumName(code));
    const TableFile all = ReadLanguageFile(name + "_language_all");
    // A downloaded file is not required even at the start: if damaged it is logged, and the table
    // goes on without it.
    AddEntries(table, all, atStart && all.builtIn);
    // The closing slash keeps languages apart: "texts/en/" does not match files under
    // "texts/en_gb/".
    for (const std::string& file : Assets::BuiltIn().FileNames())
        if (file.starts_with(FeatureTextFolder + name + "/"))
            AddEntries(table, {Assets::Load<TextAsset>(file)->text, file, true}, atStart);
    return table;
}

void DoSwitchLanguage(LanguageCode newLang)
{
    LanguageState& state = State();
    // Switching to the language already in use keeps the table and only repeats the refresh below.
    // Otherwise the language is set before ReadTable, which depends on it, and the table is in
    // place before anything is told to refresh.
    if (newLang != state.currentLanguage) {
        KeyValueStore::SetString(LastLanguageKey, EnumName(newLang));
        state.currentLanguage = newLang;
        state.currentEntrySheets = ReadTable(newLang, !state.currentEntrySheets);
    }
    for (const Ref<LocalizedAsset>& asset : SceneObject::FindAll<LocalizedAsset>())
        Guarded([&asset] { asset->LocalizeAsset(); });
    state.plurals = PluralisationForms();
    for (const Ref<SceneObject>& root : SceneObject::Roots())
        if (root->IsActive())
            root->BroadcastMessage("ChangedLanguage", newLang);
    // A listener takes over the refreshing of components, so it has to call OnLanguageSwitch
    // itself or they keep their old texts.
    if (Language::OnSuccessSwitch.IsEmpty())
        Language::OnLanguageSwitch();
    else
        Language::OnSuccessSwitch.Raise();
}

/// The popup's only button just closes it: the download goes on, and the language changes when it has arrived.
void DoSwitchAdditive(const std::string& bundle, LanguageCode newLang)
{
    Log("::DoSwitchAdditive(LanguageCode newLang) = {}", EnumName(newLang));
    const Ref<AssetBundlesLoader> loader = AssetBundlesLoader::Instance();
    const auto popup =
        UIMainController::Instance()->GetWindow<UIServiceDownloadPopup>(UIConstants::POPUP_SERVICE_DOWNLOAD);
    loader->LoadAssetBundleWithCallback(bundle, false, [newLang, popup] {
        DoSwitchLanguage(newLang);
        if (popup)
            popup->OnAcceptButtonClick();
    });
    // If the bundle is loaded by now there is nothing to wait for, so the popup stays closed.
    if (!popup || loader->IsAssetBundleLoaded(bundle))
        return;
    const auto onClosed = [loader, bundle](const PopupCallbackParameters& result) {
        // Closing with any result but Denied leaves the download running, and its callback still
        // switches the language.
        if (result.CallbackType != PopupCallbackType::Denied)
            return;
        loader->AbortAssetBundle(bundle);
        Language::OnAbortSwitch.Raise();
    };
    popup->OpenPopup(onClosed, Language::Get("DownloadLanguagePackContent"), Language::Get("Button.Cancel"), "");
    popup->SetProgress([loader, bundle] { return loader->GetBundleLoadingProgress(bundle); });
}

void DoSwitch(LanguageCode newLang)
{
    const std::string bundle = Language::BundleOf(newLang);
    Log("DoSwitch:: {} bundle name: {}", EnumName(newLang), bundle);
    // Built-in content and bundles already held need no download, so the switch happens within
    // this call.
    if (bundle == Language::BuiltInBundle || AssetBundlesLoader::Holding(bundle))
        return DoSwitchLanguage(newLang);
    if (UIMainController::HasInstance() && UIMainController::Instance()->HasWindow(UIConstants::WINDOW_GAMEUI))
        return DoSwitchAdditive(bundle, newLang);
    Log("DoSwitch gameui 尚未加载，停止切换语言");
    // Without the game window there is nowhere to show a download, so the default language is
    // used. The comparison ends the recursion: if the default language itself arrives here,
    // nothing more is tried.
    if (DefaultLanguage() != newLang)
        Language::SwitchLanguage(DefaultLanguage());
}

} // namespace

Asset<LocalizationSettings> Language::Settings()
{
    // Loaded on the first call and then shared. State() calls this while it is being set up.
    static const Asset<LocalizationSettings> settings = [] {
        Log("{}", SettingsPath);
        return ResourceManager::RequireSettings(Assets::Load<LocalizationSettings>(SettingsPath), SettingsPath);
    }();
    return settings;
}

std::string Language::Get(const std::string& key, const std::string&)
{
    const std::optional<Table>& table = State().currentEntrySheets;
    // True while the very first table is still being read: a text asked for then is empty, not
    // marked as missing.
    if (!table)
        return {};
    if (const auto found = table->find(key); found != table->end())
        return found->second;
    Log("GetLanguageFile:: not contained {}", key);
    return "#!#" + key + "#!#";
}

bool Language::Has(const std::string& key, const std::string&)
{
    const std::optional<Table>& table = State().currentEntrySheets;
    return table && table->contains(key);
}

LanguageCode Language::CurrentLanguage()
{
    return State().currentLanguage;
}

const PluralisationForms& Language::CurrentPf()
{
    // The reference leads into the shared state, and the next switch overwrites what it refers to,
    // so it is no snapshot of one language's forms.
    std::optional<PluralisationForms>& plurals = State().plurals;
    if (!plurals)
        plurals = PluralisationForms();
    return *plurals;
}

std::vector<std::string> Language::GetLanguages()
{
    return State().availableLanguages;
}

bool Language::IsLanguageAvailable(const std::string& code)
{
    // Both lists must hold the code in exactly this spelling. The filter starts with "EN" alone,
    // so a shipped "FR" is refused until it is added there.
    return IsShipped(code) && std::ranges::count(languageFilter, code) > 0;
}

bool Language::SwitchLanguage(const std::string& code)
{
    const LanguageCode language = LocalizationSettings::GetLanguageEnum(code);
    // One that the game does not offer, such as the language of a save made elsewhere, would show keys in place of
    // words.
    if (!IsLanguageAvailable(EnumName(language))) {
        Log("The language {} is not on offer, so {} stays", EnumName(language), EnumName(CurrentLanguage()));
        return false;
    }
    return SwitchLanguage(language);
}

bool Language::SwitchLanguage(LanguageCode code, bool ignoreCurrent)
{
    // With ignoreCurrent the same language passes on to DoSwitch, which serves to refresh the
    // screens without reading the table again.
    if (code == CurrentLanguage() && !ignoreCurrent)
        return false;
    Log("LanguageCode code = [ {} ]", EnumName(code));
    if (code != LanguageCode::N) {
        DoSwitch(code);
        return true;
    }
    // Guards the call to front() below, which must not be made on an empty list.
    if (State().availableLanguages.empty()) {
        Log("Please verify that you have the file: Resources/Languages/{}", EnumName(code));
        return false;
    }
    // The first shipped language stands in for N, and the result is still false because no
    // particular language was asked for.
    DoSwitch(LocalizationSettings::GetLanguageEnum(State().availableLanguages.front()));
    Log("Switched to {} instead", EnumName(CurrentLanguage()));
    return false;
}

// Names must match exactly, including capitals. The N returned for an unknown name is what makes
// SystemLanguage try the device's language code.
LanguageCode Language::LanguageNameToCode(const std::string& systemLanguage)
{
    using enum LanguageCode;
    // clang-format off
    static const OrderedMap<std::string, LanguageCode> codes{
        {"Afrikaans", AF}, {"Arabic", AR}, {"Basque", EU}, {"Belarusian", BE}, {"Bulgarian", BG}, {"Catalan", CA},
        {"Chinese", ZH}, {"Czech", CS}, {"Danish", DA}, {"Dutch", NL}, {"English", EN}, {"Estonian", ET},
        {"Faroese", FO}, {"Finnish", FI}, {"French", FR}, {"German", DE}, {"Greek", EL}, {"Hebrew", HE},
        {"Hungarian", HU}, {"Icelandic", IS}, {"Indonesian", ID}, {"Italian", IT}, {"Japanese", JA}, {"Korean", KO},
        {"Latvian", LV}, {"Lithuanian", LT}, {"Norwegian", NO}, {"Polish", PL}, {"Portuguese", PT}, {"Romanian", RO},
        {"Russian", RU}, {"SerboCroatian", SH}, {"Slovak", SK}, {"Slovenian", SL}, {"Spanish", ES}, {"Swedish", SV},
        {"Thai", TH}, {"Turkish", TR}, {"Ukrainian", UK}, {"Vietnamese", VI}, {"ChineseSimplified", ZH_CN},
        {"ChineseTraditional", ZH_TW}};
    // clang-format on
    return codes.Get(systemLanguage, N);
}

std::optional<std::string> Language::GetBundleNameByLanCode(LanguageCode code)
{
    const auto bundles = AssetBundlesLoader::GetSettingsFromSettingsBundles<LanguageCodeToBundleSettings>(
        "", "LanguageCodeToBundleSettings");
    // Without these settings the result is empty, which BundleOf turns into "lang_en", and
    // DoSwitch then treats the language as built in.
    if (bundles)
        return bundles->GetBundleName(code);
    Log("DoSwitchAdditive:: Failed to load LanguageCodeToBundleSettings");
    return std::nullopt;
}

// The list is gathered before the first refresh, so a component created during the refreshing is
// not in it.
void Language::OnLanguageSwitch()
{
    // One that cannot refresh is reported, and leaves the others to change language all the same.
    for (const Ref<ILocalize>& component : FindILocalize())
        if (component)
            Guarded([&component] { component->OnLanguageSwitch(); });
}

std::vector<Ref<ILocalize>> Language::FindILocalize()
{
    // What waits inside a closed window counts too, so that it is right when the window opens again.
    return SceneObject::FindAll<ILocalize>(Inactive::Include);
}

bool Language::HasLanguageFile(const std::string& lang, const std::string& sheetTitle)
{
    // This looks under "Languages/", not in the bundles or the folder that ReadLanguageFile reads,
    // so it does not foretell what GetLanguageFileContents will return.
    return Assets::Load<TextAsset>("Languages/" + lang + "_" + sheetTitle) != nullptr;
}

std::string Language::GetLanguageFileContents(const std::string& sheetTitle)
{
    // The text comes back unparsed, and is empty if the file is found nowhere.
    return ReadLanguageFile(EnumName(CurrentLanguage()) + "_" + sheetTitle).text;
}

std::string Language::GetCountryFullName(int country)
{
    // A number without a country (a garbled or newer answer) reads as the unknown country, never as a raw key.
    constexpr int unknown = 240;
    // Both ends are valid: 0 is the first entry of ISOCountryCode, 240 the last, and both -1 and
    // 300 become 240.
    if (country < 0 || country > unknown)
        country = unknown;
    return GetCountryFullName(EnumName(GetCountryNameA2(country)));
}

const OrderedMap<std::string, std::string>& Language::IsoCountry()
{
    // Built once from the English file, whatever the current language, so later switches do not
    // change it. The file must have an entry for each code in the enum, because at() throws on a
    // missing one; adding a code there means adding its text too.
    static const auto countries = [] {
        Table english;
        const std::string file = FeatureTextFolder + std::string("en/countries.xml");
        AddEntries(english, {Assets::Load<TextAsset>(file)->text, file, true}, true);
        OrderedMap<std::string, std::string> names;
        for (const ISOCountryCode code : EnumValues<ISOCountryCode>())
            names[EnumName(code)] = ToUpper(english.at(EnumName(code)));
        return names;
    }();
    return countries;
}
