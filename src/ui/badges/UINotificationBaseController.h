#pragma once

#include "core/Basics.h"
#include "ui/badges/UINotificationNames.h"

class UINotification;

/// A tree of named counters, each of which includes those below it, and the badges that show them.
class UINotificationBaseController {
public:
    using Names = UINotificationNames::Names;

    /// One counter; `specialID` tells those of one name apart.
    struct Notifier {
        /// Also to every counter above.
        void addValue(int amount);
        /// Also from every counter above, never below 0. An amount of 0 takes all that this one has.
        void removeValue(int amount);

        std::shared_ptr<Notifier> parent;
        Names name = Names::MainJournal;
        std::string specialID;
        int value = 0;
    };

    virtual ~UINotificationBaseController() = default;

    virtual void Init() {}
    /// A badge whose counter doesn't exist stays as it is.
    virtual void UpdateNotifications();
    virtual void AddNotifier(Names name, int value, const std::string& specialID = "");
    /// Clears a counter.
    virtual void RemoveNotifier(Names name, const std::string& specialID = "");

    void AddNotificationObject(Ref<UINotification> uiObject);
    void ClearNotificationObjects() { _objectsList.clear(); }

protected:
    std::shared_ptr<Notifier> Register(Names name, std::shared_ptr<Notifier> parent = nullptr,
                                       std::string specialID = "");

private:
    Notifier* Find(Names name, const std::string& specialID) const;

    std::vector<std::shared_ptr<Notifier>> _notificationsList;
    std::vector<Ref<UINotification>> _objectsList;
};
