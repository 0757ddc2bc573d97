#pragma once

#include "analytics/LevelCondition.h"
#include "core/MonoSingleton.h"
#include "cutscenes/Node.h"

/// A prompt that the town shows once the player has come far enough on a track.
class TooltipData : public Node {
public:
    static void Describe(TypeBuilder<TooltipData>& type);

    virtual bool IsReady() const = 0;
    virtual void Show() const = 0;

    ComparerType comparerType = ComparerType::Equal;
    LevelCondition levelInfo;

protected:
    /// The level being played, compared with `levelInfo`.
    bool LevelReady() const;
};

/// For a player not signed in to the social network.
class TooltipFacebookLoggedFalse : public TooltipData {
public:
    bool IsReady() const override;
};

/// Asks the player to sign in.
class TooltipFacebookSignIn : public TooltipFacebookLoggedFalse {
public:
    void Show() const override;
};

/// For a player signed in to the social network.
class TooltipFacebookLoggedIn : public TooltipData {
public:
    bool IsReady() const override;
};

/// Invitations are switched off; the prompt only says so in the log.
class TooltipInviteFriends : public TooltipFacebookLoggedIn {
public:
    void Show() const override;
};

/// Asks the player to follow the game's social page, until they have.
class TooltipFollowUs : public TooltipData {
public:
    bool IsReady() const override;
    void Show() const override;
};

/// Leads into the journal.
class TooltipOpenJournal : public TooltipData {
public:
    bool IsReady() const override { return LevelReady(); }
};

/// Opens the journal on its animal areas.
class TooltipOpenAnimalQuests : public TooltipOpenJournal {
public:
    void Show() const override;
};

/// Leads to the quests; it only says so in the log.
class TooltipOpenQuests : public TooltipOpenJournal {
public:
    void Show() const override;
};

/// Asks the player to let the game send notifications.
class TooltipPushEnable : public TooltipData {
public:
    bool IsReady() const override { return LevelReady(); }
    void Show() const override;
};

/// Asks the player to rate the game in the store, until they have.
class TooltipRateUs : public TooltipData {
public:
    bool IsReady() const override;
    void Show() const override;
};

/// The town's prompts, in the order of their priority.
class TooltipDatabase : public engine::Resource {
public:
    static void Describe(TypeBuilder<TooltipDatabase>& type);

    std::vector<Asset<TooltipData>> tooltips;
};

/// Keeps the town's prompts and shows the first that is due.
class TooltipsController : public MonoSingleton<TooltipsController> {
public:
    static void Describe(TypeBuilder<TooltipsController>& type);

    void Init() override;
    /// Shows the first prompt that is ready, if any.
    void ShowTooltip() const;
    /// Shows a prompt drawn at random, ready or not; the last one of the list is never drawn.
    void ShowRandomTooltip() const;
    /// The first prompt of exactly that kind; none when there is none.
    template <class T>
    std::shared_ptr<T> GetTooltip() const
    {
        if (!tooltipsDatabase)
            return nullptr;
        for (const Asset<TooltipData>& tooltip : tooltipsDatabase->tooltips) {
            const TooltipData* kind = tooltip.get();
            if (kind && typeid(*kind) == typeid(T))
                return std::static_pointer_cast<T>(tooltip);
        }
        return nullptr;
    }

    bool EverRatedUs() const { return everRatedUs; }
    bool EverFollowUs() const { return everFollowUs; }

    Asset<TooltipDatabase> tooltipsDatabase;

private:
    bool everRatedUs = false;
    bool everFollowUs = false;
};
