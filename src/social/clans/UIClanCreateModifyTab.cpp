/*
 * Founds a clan for coins or edits the founder's own through one form. OnEnable fills the fields
 * from the stored clan or with defaults, so SetData has to set the mode before the object is
 * activated. Both buttons lead through BuildRecord and Post to TargetClanInfoCallback, and a
 * record that names a clan goes on to TakeRecord, which stores it and hides the form. A founding
 * spends its price before the record is sent; ClanFounding then holds that price until the answer,
 * or failing that the player's profile, settles it.
 */
#include "social/clans/UIClanCreateModifyTab.h"

#include "analytics/AnalyticsController.h"
#include "analytics/TrackData.h"
#include "content/localization/Language.h"
#include "core/NumberTexts.h"
#include "engine/data/Format.h"
#include "engine/data/Json.h"
#include "engine/data/Strings.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "game/GameController.h"
#include "game/settings/GameSettings.h"
#include "player/StorageController.h"
#include "player/save/SaveUserData.h"
#include "server/GameServer.h"
#include "shop/bank/UIBankShopPopup.h"
#include "social/KelpSocialController.h"
#include "social/clans/ClanBadgeView.h"
#include "social/clans/ClanFounding.h"
#include "social/clans/PopClanBadgeSelect.h"
#include "social/clans/UIClanInfoPopup.h"
#include "social/clans/UIMyClanPopup.h"
#include "ui/popups/UIAlertWindowPopup.h"
#include "ui/popups/UIInformationWindowPopup.h"
#include "ui/windows/UIMainController.h"

#include <algorithm>

using namespace engine;

namespace {

// RebuildOptions asks for the texts of the statuses 0, 1 and 2, under the keys clan.status_0 to
// clan.status_2.
constexpr int StatusOptions = 3;
/// The location number of "no country".
constexpr int NoCountry = 240;
constexpr float RetrySeconds = 10;
// The retry is scheduled under this name so that a newer answer can cancel the one still pending.
constexpr char RetryCall[] = "retry";
/// How long a founding whose answer was lost waits before the profile is asked again.
constexpr float FoundingCheckSeconds = 10;

Ref<KelpSocialController> Social()
{
    return KelpSocialController::Instance();
}

std::string MyUserTag()
{
    return UIMyClanPopup::MyProfileTag();
}

std::string WithoutApostrophes(std::string text)
{
    std::erase(text, '\'');
    return text;
}

/// The level that an option of the required-level list names; its place in the list for one that names none.
int OptionLevel(const std::vector<std::string>& options, int option)
{
    // With the options "10", "20" and "30", option 1 gives level 20. A text that is no number
    // gives its own place, and an option of -1 gives 0.
    const std::optional<int> level =
        option >= 0 && option < std::ssize(options) ? TryParseInt(options[option]) : std::nullopt;
    return level.value_or(std::max(option, 0));
}

/// A founding whose answer was lost may have made the clan. The profile tells: the price comes back only when it
/// shows the player in no clan, and a check whose answer is lost too is asked again later.
void AskProfileForFounding()
{
    const Ref<KelpSocialController> social = Social();
    if (!social || !ClanFounding::IsUnsettled())
        return;
    // The next check is scheduled on the social controller and not on the form, because the form
    // may be closed long before the price is settled.
    const auto later = [social] {
        if (social)
            social->CallLater(FoundingCheckSeconds, [] { AskProfileForFounding(); });
    };
    const bool asked = social->TryGetMyProfile(
        true, [social, later](const KelpGamesUserProfileResponse& answer, ClanFounding::ProfileAsk number) {
            // A server that forgot the session tells nothing until the game has logged in again.
            if (answer.Status() == GameServerResponseStatus::TokenExpire)
                GameServer::Instance().StartReLogin();
            // The profile settles the price as it is taken in.
            if (answer.IsOk() && answer.data && social)
                social->MyProfileCallback(answer, number);
            // The profile taken in above may have settled the price. If not, the chain goes on,
            // and the test at the top of this function ends it once nothing is open.
            if (ClanFounding::IsUnsettled())
                later();
        });
    // A profile request that could not be made is tried again after the same 10 seconds.
    if (!asked)
        later();
}

/// An answer brings a clan only with a record that names one: a record without a tag, as a garbled answer gives, is
/// none.
bool BringsClan(const ClanInfoResponse& answer)
{
    return answer.IsOk() && answer.data && !answer.data->clantag.empty();
}

/// Settles a founding's price by its answer: kept when the clan came, given back when the server refused, and left to
/// the player's profile when the answer tells nothing.
void SettleFounding(const ClanInfoResponse& answer)
{
    if (BringsClan(answer))
        return ClanFounding::Confirm();
    if (answer.status == GameServerResponseStatuses::STATUS_ERROR)
        return ClanFounding::Refund();
    // An OK answer whose record has no clan tag lands here as well as a lost one, so the price is
    // neither kept nor given back on it.
    ClanFounding::AwaitProfile();
    AskProfileForFounding();
}

} // namespace

ENGINE_TYPE(UIClanCreateModifyTab, Component);

void UIClanCreateModifyTab::Describe(TypeBuilder<UIClanCreateModifyTab>& type)
{
    ENGINE_REQUIRED(type, nameInput, descInput, requiredLevelDropdown, statusDropdown, locationDropdown,
                    _lostConnectionBlock, _waitBlock, createButtonObj, modifyButtonObj, greenCreateButton,
                    clanBadgeCamp, clanBadgeBG, clanBadgeIcon, priceText);
    // clanPopup may stay unset, and TakeRecord checks it before use. The required references above
    // are used without a check.
    ENGINE_FIELDS(type, clanPopup);
    ENGINE_METHODS(type, OnClickCreateNewClan, OnClickModifyClan, OnClickChangeClanBadge);
}

// Besides the button shown, the mode picks the closing message in TargetClanInfoCallback. OnEnable
// reads it too, so it must be set before the form is activated.
void UIClanCreateModifyTab::SetData(bool editing)
{
    IsEditing = editing;
    modifyButtonObj->SetActive(editing);
    createButtonObj->SetActive(!editing);
}

void UIClanCreateModifyTab::OnEnable()
{
    greenCreateButton->interactable = true;
    _lostConnectionBlock->SetActive(false);
    _waitBlock->SetActive(false);
    gotRequestsError = true;
    // The lists must be rebuilt before any value is set: FillFrom looks statuses up in
    // statusValues, and a list's value is a place among its options.
    RebuildOptions();
    nameInput->SetText("");
    descInput->SetText("");

    const Ref<KelpSocialController> social = Social();
    // Editing needs a stored clan that this player founded. Without one the form falls back to
    // founding, even if SetData asked for editing.
    if (IsEditing && social->MyClanInfoS && social->MyClanInfoS->foundertag == MyUserTag()) {
        FillFrom(*social->MyClanInfoS);
    } else {
        std::string country = StorageController::Instance()->Data().userData.GetCountry();
        if (country.empty())
            country = "XX";
        // A country code that does not parse, or whose number is 240 or more, leaves the location
        // list as it stands.
        if (const auto code = ParseEnum<Language::ISOCountryCode>(country);
            code && static_cast<int>(*code) >= 0 && static_cast<int>(*code) < NoCountry)
            locationDropdown->SetValue(static_cast<int>(*code));
        const ClanBadgeView::Parts badge = ClanBadgeView::Random();
        _clanBadgeCampIndex = badge.camp;
        _clanBadgeBGIndex = badge.background;
        _clanBadgeIconIndex = badge.icon;
        DrawBadge();
        // The price is read once here, and the text, the coin check and the spending all use this
        // value, so the player pays what the form shows.
        _clanPriceNumber = GameController::Instance()->GameSettings()->ClanCreatePrice;
        priceText->SetText(NumberTexts::Amount(_clanPriceNumber));
        // Turns a refused edit into a founding, so that the visible button fits the fields just
        // filled.
        SetData(false);
    }
    nameInput->validator = &UIClanCreateModifyTab::OnValidateInput;
    descInput->validator = &UIClanCreateModifyTab::OnValidateInput;
}

void UIClanCreateModifyTab::RebuildOptions()
{
    // Texts and values grow together, so that an option's place leads back to its status. If
    // status 1 is hidden, the list has two options and statusValues is {0, 2}.
    std::vector<std::string> statusTexts;
    statusValues.clear();
    for (int status = 0; status < StatusOptions; ++status) {
        const std::string text = Language::Get("clan.status_" + std::to_string(status), "Social");
        if (text == HiddenStatusText)
            continue;
        statusTexts.push_back(text);
        statusValues.push_back(status);
    }
    statusDropdown->SetOptions(std::move(statusTexts));

    std::vector<std::string> countries;
    // A country's place in this list doubles as its number in OnEnable, FillFrom and BuildRecord.
    // Leaving one out or sorting the list by name would shift the stored locations.
    for (const Language::ISOCountryCode code : EnumValues<Language::ISOCountryCode>())
        countries.push_back(Language::GetCountryFullName(std::string(EnumName(code))));
    locationDropdown->SetOptions(std::move(countries));
}

void UIClanCreateModifyTab::FillFrom(const ClanInfoS& clan)
{
    nameInput->SetText(clan.name);
    descInput->SetText(clan.desc);
    const std::vector<std::string>& levels = requiredLevelDropdown->Options();
    // If no option names the clan's level, the list keeps its present choice.
    for (int option = 0; option < std::ssize(levels); ++option)
        if (OptionLevel(levels, option) == clan.requiredlevel)
            requiredLevelDropdown->SetValue(option);
    // The reverse of the lookup in BuildRecord: with statusValues {0, 2}, status 2 selects option
    // 1. A status that is not offered leaves the choice alone.
    const auto status = std::ranges::find(statusValues, clan.status);
    if (status != statusValues.end())
        statusDropdown->SetValue(static_cast<int>(status - statusValues.begin()));
    // Numbers outside 0 to 239, such as -1 or 300, all select the "no country" place.
    locationDropdown->SetValue(clan.location < 0 || clan.location >= NoCountry ? NoCountry : clan.location);
    const ClanBadgeView::Parts badge = ClanBadgeView::Read(clan.badge);
    _clanBadgeCampIndex = badge.camp;
    _clanBadgeBGIndex = badge.background;
    _clanBadgeIconIndex = badge.icon;
    DrawBadge();
}

void UIClanCreateModifyTab::DrawBadge()
{
    ClanBadgeView::Draw(ClanBadgeView::Parts{_clanBadgeCampIndex, _clanBadgeBGIndex, _clanBadgeIconIndex},
                        clanBadgeCamp, clanBadgeBG, clanBadgeIcon);
}

char32_t UIClanCreateModifyTab::OnValidateInput(const std::string& text, int position, char32_t typed)
{
    // The check runs on the text as it would become, in characters and not bytes, so a blank put
    // before an existing one is caught too: a blank typed at position 2 of "ab cd" would give "ab
    // cd" and is refused. Returning 0 refuses the character.
    std::u32string result = DecodeUtf8(text);
    result.insert(std::clamp<size_t>(position, 0, result.size()), 1, typed);
    if (!result.empty() && result.front() == U' ')
        return 0;
    if (result.find(U"  ") != std::u32string::npos)
        return 0;
    return typed;
}

void UIClanCreateModifyTab::ShowMessage(const std::string& key) const
{
    if (const auto info =
            UIMainController::Instance()->GetWindow<UIInformationWindowPopup>(UIInformationWindowPopup::NameId)) {
        info->SetData(Language::Get(key, "Social"));
        info->OpenWindow();
    }
}

void UIClanCreateModifyTab::RemoveApostrophes()
{
    nameInput->SetText(WithoutApostrophes(nameInput->GetText()));
    descInput->SetText(WithoutApostrophes(descInput->GetText()));
}

void UIClanCreateModifyTab::OnClickCreateNewClan()
{
    const std::string typed = nameInput->GetText();
    // A name of 3 characters is still too short and one of 4 passes. Utf8Length counts characters,
    // so accented letters count once.
    if (typed.empty() || Utf8Length(typed) <= ShortestName) {
        RemoveApostrophes();
        return ShowMessage(typed.empty() ? "clan.namecantnull" : "clan.nameshort");
    }
    RemoveApostrophes();
    const Ref<GameController> game = GameController::Instance();
    if (game->GetCoins() < _clanPriceNumber) {
        // With too few coins the bank opens first, and the founding goes on from OnBankClosed. The
        // form may be gone by then, hence the check of self.
        const auto bank = UIMainController::Instance()->GetWindow<UIBankShopPopup>(UIBankShopPopup::NameId);
        if (bank)
            bank->OpenPopup("MapScene", "ClanCreate", [self = Ref(this)](PopupCallbackParameters) {
                if (self)
                    self->OnBankClosed();
            });
        return;
    }
    TryCreateClan();
}

void UIClanCreateModifyTab::OnBankClosed()
{
    // Buying enough coins founds the clan without another tap. If they still fall short nothing
    // happens, and the player has to press the button again.
    if (GameController::Instance()->GetCoins() >= _clanPriceNumber)
        TryCreateClan();
}

bool UIClanCreateModifyTab::TryCreateClan()
{
    // The coins leave before the record is sent. When they cannot be spent, nothing is tracked and
    // nothing is posted.
    if (!ClanFounding::TrySpend(_clanPriceNumber))
        return false;
    AnalyticsController::TrackCoinsSpent(_clanPriceNumber, {"clanCreate", "social"});
    CreateNewClanNow();
    return true;
}

void UIClanCreateModifyTab::CreateNewClanNow()
{
    // Keeps a second tap from paying for another founding while this one is under way. A failed
    // answer or the next OnEnable turns the button on again.
    greenCreateButton->interactable = false;
    Post(BuildRecord(false), true);
}

void UIClanCreateModifyTab::OnClickModifyClan()
{
    RemoveApostrophes();
    greenCreateButton->interactable = false;
    // The record is read from the fields before the info page leaves its editing mode below. The
    // answer arrives later and still reaches this form through the reference that Post holds.
    Post(BuildRecord(true), false);
    if (const auto info = UIMainController::Instance()->GetWindow<UIClanInfoPopup>(UIClanInfoPopup::NameId))
        info->OnClickExitModifyClan();
}

Json UIClanCreateModifyTab::BuildRecord(bool editing) const
{
    const std::optional<ClanInfoS>& clan = Social()->MyClanInfoS;
    Json record = Json::Object();
    // Only an edit names a clan tag; a founding is sent without one. An edit also keeps the clan's
    // stored founder, while a founding names the player.
    if (editing)
        record.Set("clantag", clan ? clan->clantag : std::string());
    // The option is translated through statusValues: with {0, 2}, option 1 sends status 2. An
    // option outside the list sends 0.
    const int statusOption = statusDropdown->Value();
    record.Set("name", nameInput->GetText())
        .Set("desc", descInput->GetText())
        .Set("badge",
             ClanBadgeView::Write(ClanBadgeView::Parts{_clanBadgeCampIndex, _clanBadgeBGIndex, _clanBadgeIconIndex}))
        // The server compares the level itself with the joining player's, so the option's level travels.
        .Set("requiredlevel", OptionLevel(requiredLevelDropdown->Options(), requiredLevelDropdown->Value()))
        // The server keeps the status by its number, whichever options the list left out.
        .Set("status", statusOption >= 0 && statusOption < std::ssize(statusValues) ? statusValues[statusOption] : 0)
        .Set("location", locationDropdown->Value())
        .Set("foundertag", editing && clan ? clan->foundertag : MyUserTag());
    return record;
}

void UIClanCreateModifyTab::Post(const Json& record, bool founding)
{
    // The spinner shows until the answer, which ends it with the clan, the retry block or the notice.
    _waitBlock->SetActive(true);
    GameServer::Instance().PostNewClanInfoToServer(record,
                                                   [self = Ref(this), founding](const ClanInfoResponse& answer) {
                                                       if (founding)
                                                           SettleFounding(answer);
                                                       if (self)
                                                           self->TargetClanInfoCallback(answer);
                                                   });
}

void UIClanCreateModifyTab::TargetClanInfoCallback(const ClanInfoResponse& answer)
{
    // Takes the answers of both Post and OnRetry. A named clan ends the form, an OK answer without
    // one shows the retry block, and any other answer opens the lost connection popup.
    if (BringsClan(answer)) {
        TakeRecord(*answer.data);
        return ShowMessage(IsEditing ? "clan.actiondone" : "clan.CreatedSuccessful");
    }
    greenCreateButton->interactable = true;
    _waitBlock->SetActive(false);
    if (answer.IsOk()) {
        _lostConnectionBlock->SetActive(true);
        // Cancelling first leaves one pending retry, however many answers of this kind come in.
        CancelCalls(RetryCall);
        CallLater(RetrySeconds, [self = Ref(this)] { self->OnRetry(); }, RetryCall);
        return;
    }
    GameController::Instance()->OnOpenLostConnectionPopup();
}

void UIClanCreateModifyTab::OnRetry()
{
    if (!gotRequestsError)
        return;
    StopAllRoutines();
    // The retry reads a clan back by its tag and does not post the record again. A player with no
    // stored clan has no tag to ask for, so it ends here.
    const std::optional<ClanInfoS>& clan = Social()->MyClanInfoS;
    if (!IsActiveAndEnabled() || !clan)
        return;
    GameServer::Instance().RequestClanInfo(clan->clantag, [self = Ref(this)](const ClanInfoResponse& answer) {
        if (self)
            self->TargetClanInfoCallback(answer);
    });
}

void UIClanCreateModifyTab::TakeRecord(const ClanInfoS& clan)
{
    _lostConnectionBlock->SetActive(false);
    _waitBlock->SetActive(false);
    const Ref<KelpSocialController> social = Social();
    // The stored clan and the profile's clan tag change together, or screens that read one would
    // disagree with those that read the other. Without a profile only the clan is stored.
    social->MyClanInfoS = clan;
    if (social->MyProfileInfo)
        social->MyProfileInfo->clantag = clan.clantag;
    FillFrom(clan);
    // The form is hidden before the clan screen gets the new record.
    Owner()->SetActive(false);
    if (clanPopup)
        clanPopup->OnClanInfoMofied(clan);
}

void UIClanCreateModifyTab::OnClickChangeClanBadge()
{
    const auto badges = UIMainController::Instance()->GetWindow<PopClanBadgeSelect>(PopClanBadgeSelect::NameId);
    if (!badges)
        return;
    // The picker gets the badge as the form holds it now, including a choice that has not been
    // sent yet.
    badges->SetData(
        ClanBadgeView::Write(ClanBadgeView::Parts{_clanBadgeCampIndex, _clanBadgeBGIndex, _clanBadgeIconIndex}));
    badges->OpenPopup(
        [self = Ref(this)](PopupCallbackParameters result) {
            // The pointer form of any_cast gives null when the result holds no string, so a
            // cancelled or empty choice leaves the badge as it was.
            const auto* badge = std::any_cast<std::string>(&result.CustomData);
            if (!self || result.CallbackType != PopupCallbackType::Accepted || !badge || badge->empty())
                return;
            const ClanBadgeView::Parts parts = ClanBadgeView::Read(*badge);
            // Only the form's own numbers change here; the server learns of the badge when the
            // record is next posted.
            self->_clanBadgeCampIndex = parts.camp;
            self->_clanBadgeBGIndex = parts.background;
            self->_clanBadgeIconIndex = parts.icon;
            self->DrawBadge();
        },
        AlertPopupParameters{});
}
