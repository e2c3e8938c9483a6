#pragma once

#include "core/observable.h"
#include "domain/salesperson/seller_rules.h"
#include "ui/common/view_model.h"
#include "ui/salesperson/setup/seller_setup_text.h"

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <set>

namespace tavelko {

class Container;
class PageStack;
class SessionController;

// What a coverage save sends: only what differs from the coverage as loaded.
struct CoverageChange {
    std::optional<SellerPoint> location;
    std::optional<qint64> radiusKm;
    std::optional<std::set<QString>> categories;
    bool operator==(const CoverageChange&) const = default;
};
// The new point when one was taken; the radius when it differs from what the server sent
// (before it was brought into 1..25); the chosen set when it is not the loaded one.
CoverageChange coverageChangeOf(const SellerCoverageData& loaded, const std::optional<SellerPoint>& point,
                                qint64 radiusKm, const QStringList& categories);

// "Your coverage": where the salesperson works, how far around and what they supply, loaded
// when the page opens and saved with what changed. The page closes with true after a save,
// and with everything over it once the session is no longer the salesperson's.
class SellerCoveragePageModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
public:
    enum class Phase { Loading, Problem, Form };
    Q_ENUM(Phase)

private:
    Q_PROPERTY(int pageId READ pageId WRITE setPageId NOTIFY changed)
    Q_PROPERTY(Phase phase READ phase NOTIFY changed)
    // A new point was taken here, or the loaded coverage has one.
    Q_PROPERTY(bool locationSet READ locationSet NOTIFY changed)
    Q_PROPERTY(int radiusKm READ radiusKm WRITE setRadiusKm NOTIFY changed)
    Q_PROPERTY(QStringList categories READ categories WRITE setCategories NOTIFY changed)
    Q_PROPERTY(bool locating READ locating WRITE setLocating NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    Q_PROPERTY(bool ready READ ready NOTIFY changed)
    Q_PROPERTY(QString problemText READ problemText NOTIFY changed)

public:
    explicit SellerCoveragePageModel(QObject* parent = nullptr);
    SellerCoveragePageModel(Container& container, QObject* parent = nullptr);
    ~SellerCoveragePageModel() override;

    int pageId() const { return pageId_; }
    void setPageId(int id);
    Phase phase() const;
    bool locationSet() const { return point_ || (loaded_ && loaded_->location); }
    int radiusKm() const { return radiusKm_; }
    void setRadiusKm(int km);
    QStringList categories() const { return categories_; }
    void setCategories(const QStringList& codes);
    bool locating() const { return locating_; }
    void setLocating(bool locating);
    bool saving() const { return saving_; }
    bool ready() const;
    QString problemText() const;

    // A position from the location control.
    Q_INVOKABLE void pick(double lat, double lng);
    Q_INVOKABLE void load();
    Q_INVOKABLE void save();
    QCoro::Task<void> loadAsync();
    QCoro::Task<void> saveAsync();

private:
    void followSession();

    std::shared_ptr<SessionController> session_;
    std::shared_ptr<PageStack> pages_;
    Subscription sessionSub_;
    int pageId_ = -1;
    bool closing_ = false;
    std::optional<SellerCoverageData> loaded_;
    std::optional<SellerPoint> point_;
    int radiusKm_ = 3;
    QStringList categories_;
    bool loading_ = true;
    bool locating_ = false;
    bool saving_ = false;
    std::optional<SellerCallFailure> problem_;
    qint64 loads_ = 0;
};

}  // namespace tavelko
