#pragma once

#include "core/Basics.h"

namespace engine {
class Button;
class Dropdown;
class Image;
class InputField;
class Json;
class Text;
} // namespace engine

class UIMyClanPopup;
struct ClanInfoS;
template <class T>
struct GameServerResponse;

/// The form in which a player founds a clan for coins, or its founder edits it. It checks the name, sends the clan
/// record and, once the server has stored it, makes it the player's clan and hands it to the clan screen.
class UIClanCreateModifyTab : public Component {
public:
    /// A name needs more characters than this.
    static constexpr int ShortestName = 3;
    /// The status option whose text is this is not offered.
    static constexpr char HiddenStatusText[] = "Invite only";

    static void Describe(TypeBuilder<UIClanCreateModifyTab>& type);

    void SetData(bool editing);
    void OnClickCreateNewClan();
    void OnClickModifyClan();
    void OnClickChangeClanBadge();
    /// Refuses a blank at the start and a blank after a blank.
    static char32_t OnValidateInput(const std::string& text, int position, char32_t typed);
    void TargetClanInfoCallback(const GameServerResponse<ClanInfoS>& answer);

    bool IsEditing = false;
    /// The stored status of each option of the status list.
    const std::vector<int>& StatusValues() const { return statusValues; }

protected:
    void OnEnable() override;

private:
    void RebuildOptions();
    void FillFrom(const ClanInfoS& clan);
    void DrawBadge();
    /// Spends the price and founds the clan; false when the coins do not suffice.
    bool TryCreateClan();
    void CreateNewClanNow();
    void OnBankClosed();
    engine::Json BuildRecord(bool editing) const;
    /// A founding's answer settles its price even when the form is gone by then.
    void Post(const engine::Json& record, bool founding);
    void TakeRecord(const ClanInfoS& clan);
    void ShowMessage(const std::string& key) const;
    void RemoveApostrophes();
    void OnRetry();

    int _clanBadgeCampIndex = 1;
    int _clanBadgeBGIndex = 1;
    int _clanBadgeIconIndex = 1;
    int _clanPriceNumber = 0;
    bool gotRequestsError = false;
    std::vector<int> statusValues;

    Ref<engine::InputField> nameInput, descInput;
    Ref<engine::Dropdown> requiredLevelDropdown, statusDropdown, locationDropdown;
    Ref<SceneObject> _lostConnectionBlock, _waitBlock, createButtonObj, modifyButtonObj;
    Ref<engine::Button> greenCreateButton;
    Ref<engine::Image> clanBadgeCamp, clanBadgeBG, clanBadgeIcon;
    Ref<engine::Text> priceText;
    Ref<UIMyClanPopup> clanPopup;
};
