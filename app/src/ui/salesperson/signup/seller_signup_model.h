#pragma once

#include "data/session/session_outcomes.h"
#include "domain/salesperson/seller_rules.h"
#include "ui/common/view_model.h"

#include <QtQml/qqmlregistration.h>
#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <set>

namespace tavelko {

class Container;
class SessionController;
class ShopPhotoCamera;

// The salesperson signup in five steps: about you, your photo, where you work, what you
// supply, check and create. It collects and checks; the session uploads the selfie, creates
// the account and moves on, and the gate replaces the screen.
class SellerSignupModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int step READ step NOTIFY changed)
    Q_PROPERTY(QString progressText READ progressText NOTIFY changed)
    Q_PROPERTY(qreal progress READ progress NOTIFY changed)
    Q_PROPERTY(QString heading READ heading NOTIFY changed)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QString company READ company WRITE setCompany NOTIFY changed)
    Q_PROPERTY(QString nameError READ nameError NOTIFY changed)
    Q_PROPERTY(QString companyError READ companyError NOTIFY changed)
    // "+91 " and the number signed in with; empty when the session holds none.
    Q_PROPERTY(QString phoneText READ phoneText CONSTANT)
    Q_PROPERTY(QByteArray selfie READ selfie NOTIFY changed)
    Q_PROPERTY(bool hasSelfie READ hasSelfie NOTIFY changed)
    Q_PROPERTY(bool locationSet READ locationSet NOTIFY changed)
    Q_PROPERTY(bool locationBusy READ locationBusy WRITE setLocationBusy NOTIFY changed)
    Q_PROPERTY(int radius READ radius WRITE setRadius NOTIFY changed)
    Q_PROPERTY(QStringList categories READ categories WRITE setCategories NOTIFY changed)
    Q_PROPERTY(QString summaryName READ summaryName NOTIFY changed)
    // Empty when no company was given.
    Q_PROPERTY(QString summaryCompany READ summaryCompany NOTIFY changed)
    Q_PROPERTY(QString summaryCoverage READ summaryCoverage NOTIFY changed)
    Q_PROPERTY(QString summaryGroupCount READ summaryGroupCount NOTIFY changed)
    Q_PROPERTY(QString summaryGroups READ summaryGroups NOTIFY changed)
    Q_PROPERTY(bool stepReady READ stepReady NOTIFY changed)
    Q_PROPERTY(bool creating READ creating NOTIFY changed)
    Q_PROPERTY(bool uploading READ uploading NOTIFY changed)
    Q_PROPERTY(QString createText READ createText NOTIFY changed)
    Q_PROPERTY(QString problemText READ problemText NOTIFY changed)

public:
    static constexpr int kSteps = 5;
    static constexpr int kStartRadiusKm = 3;

    explicit SellerSignupModel(QObject* parent = nullptr);
    SellerSignupModel(Container& container, QObject* parent = nullptr);
    ~SellerSignupModel() override;

    int step() const { return step_; }
    QString progressText() const;
    qreal progress() const { return (step_ + 1) / static_cast<qreal>(kSteps); }
    QString heading() const;
    QString name() const { return name_; }
    void setName(const QString& v);
    QString company() const { return company_; }
    void setCompany(const QString& v);
    QString nameError() const;
    QString companyError() const;
    QString phoneText() const { return phoneText_; }
    QByteArray selfie() const { return selfie_.value_or(QByteArray()); }
    bool hasSelfie() const { return selfie_.has_value(); }
    bool locationSet() const { return point_.has_value(); }
    bool locationBusy() const { return locationBusy_; }
    void setLocationBusy(bool busy);
    int radius() const { return radius_; }
    void setRadius(int km);
    QStringList categories() const;
    void setCategories(const QStringList& codes);
    QString summaryName() const;
    QString summaryCompany() const;
    QString summaryCoverage() const;
    QString summaryGroupCount() const;
    QString summaryGroups() const;
    bool stepReady() const { return stepReadyAt(step_); }
    bool stepReadyAt(int step) const;
    bool creating() const { return creating_; }
    bool uploading() const { return uploading_; }
    QString createText() const;
    QString problemText() const;
    std::optional<QString> selfieFileId() const { return selfieFileId_; }
    std::optional<SellerPoint> point() const { return point_; }

    // The first `limit` characters as a person sees them (a letter with its vowel signs is
    // one); the signup's fields keep no more than that.
    static QString cutToCharacters(const QString& text, int limit);

    Q_INVOKABLE void next();
    // "Back" and the back request: nothing while creating; on the first step it leaves the
    // signup for where it was started.
    Q_INVOKABLE void back();
    Q_INVOKABLE void useDifferentNumber();
    // The selfie field's photo, a JPEG for the upload.
    Q_INVOKABLE void takeSelfie(const QByteArray& jpeg);
    Q_INVOKABLE void pickPoint(double lat, double lng);
    Q_INVOKABLE void create();
    QCoro::Task<void> createAsync();

private:
    void go(int step);
    void clearProblem();
    void setProblem(CreateShopProblem problem, std::optional<qint64> retryAfter);
    QCoro::Task<void> askCamera();

    std::shared_ptr<SessionController> session_;
    std::shared_ptr<ShopPhotoCamera> camera_;
    int step_ = 0;
    QString name_, company_;
    QString phoneText_;
    bool hasCamera_ = false;
    bool creating_ = false;
    bool uploading_ = false;
    bool locationBusy_ = false;
    std::optional<QByteArray> selfie_;
    std::optional<QString> selfieFileId_;
    std::optional<SellerPoint> point_;
    int radius_ = kStartRadiusKm;
    std::set<QString> categories_;
    std::optional<CreateShopProblem> problem_;
    std::optional<qint64> retryAfter_;
};

}  // namespace tavelko
