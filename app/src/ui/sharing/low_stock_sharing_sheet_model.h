#pragma once

#include "core/observable.h"
#include "domain/low_stock_sharing.h"
#include "providers/live_entry.h"
#include "ui/common/view_model.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tavelko {

class AppLocalizations;
class Container;
class LowStockSharingController;

// The low-stock sharing sheet's view of its controller (lowStockSharingProvider): what each
// state part shows, and the switch and retry actions. It holds the controller while the
// sheet is open and follows a new one when the signed-in identity changes.
class LowStockSharingSheetModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool spinnerShown READ spinnerShown NOTIFY changed)
    Q_PROPERTY(bool switchShown READ switchShown NOTIFY changed)
    Q_PROPERTY(bool switchOn READ switchOn NOTIFY changed)
    Q_PROPERTY(bool switchEnabled READ switchEnabled NOTIFY changed)
    Q_PROPERTY(QString switchSubtitle READ switchSubtitle NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    Q_PROPERTY(bool noLocationShown READ noLocationShown NOTIFY changed)
    Q_PROPERTY(bool savedShown READ savedShown NOTIFY changed)
    Q_PROPERTY(QString problemText READ problemText NOTIFY changed)
    Q_PROPERTY(bool retryShown READ retryShown NOTIFY changed)
    Q_PROPERTY(bool retryEnabled READ retryEnabled NOTIFY changed)

public:
    explicit LowStockSharingSheetModel(QObject* parent = nullptr);
    LowStockSharingSheetModel(Container& container, QObject* parent = nullptr);
    ~LowStockSharingSheetModel() override;

    const SharingState& state() const { return state_; }
    bool spinnerShown() const { return state_.loading && !state_.shown; }
    bool switchShown() const { return state_.shown.has_value(); }
    // The server's value; while a change runs, the value asked for.
    bool switchOn() const;
    bool switchEnabled() const { return !state_.saving && !state_.loading; }
    QString switchSubtitle() const;
    bool saving() const { return state_.saving; }
    bool noLocationShown() const { return state_.shown && !state_.shown->locationSet; }
    bool savedShown() const { return state_.justSaved && !state_.problem; }
    // The problem's sentence, with "Nothing was changed." once a value is shown; "" for none.
    QString problemText() const;
    bool retryShown() const;
    bool retryEnabled() const { return !state_.loading; }

    Q_INVOKABLE void retry();
    Q_INVOKABLE void toggle(bool value);

private:
    void follow(const std::shared_ptr<LowStockSharingController>& controller);

    std::shared_ptr<Live<std::shared_ptr<LowStockSharingController>>> live_;
    std::shared_ptr<LowStockSharingController> controller_;
    Subscription liveSub_;
    Subscription stateSub_;
    SharingState state_;
    bool asked_ = false;
};

}  // namespace tavelko
