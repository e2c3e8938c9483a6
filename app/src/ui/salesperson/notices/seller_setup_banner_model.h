#pragma once

#include "core/observable.h"
#include "providers/live_entry.h"
#include "providers/seller_setup_providers.h"
#include "ui/common/view_model.h"

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QObject>

#include <memory>
#include <optional>

namespace tavelko {

class Container;

// What the setup banner over the live list asks for: the location card while the coverage
// lacks a place or categories, the profile card while the seller card lacks a name or a
// selfie. Nothing while the status is loading, cannot be read, or nothing is missing.
class SellerSetupBannerModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool locationCard READ locationCard NOTIFY changed)
    Q_PROPERTY(bool profileCard READ profileCard NOTIFY changed)
public:
    explicit SellerSetupBannerModel(QObject* parent = nullptr);
    SellerSetupBannerModel(Container& container, QObject* parent = nullptr);
    ~SellerSetupBannerModel() override;

    bool locationCard() const;
    bool profileCard() const;

    // A card's button: opens the page that fills it and, however it closes, reads the status
    // again.
    Q_INVOKABLE void openCoverage();
    Q_INVOKABLE void openProfile();
    QCoro::Task<void> openAsync(bool coverage);

private:
    std::optional<SellerSetupStatus> status() const;

    std::shared_ptr<Live<std::optional<SellerSetupStatus>>> live_;
    Subscription sub_;
    bool opening_ = false;
};

}  // namespace tavelko
