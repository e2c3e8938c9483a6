#pragma once

#include "core/observable.h"
#include "data/session/session_outcomes.h"
#include "domain/salesperson/seller_rules.h"
#include "ui/common/view_model.h"
#include "ui/salesperson/setup/seller_setup_text.h"

#include <QtQml/qqmlregistration.h>
#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace tavelko {

class Container;
class PageStack;
class SessionController;

// "Your details": the seller card's name, company and selfie as the server holds them,
// loaded when the page opens and saved with a new selfie uploaded first. The page closes
// with true after a save, and with everything over it once the session is no longer the
// salesperson's.
class SellerProfilePageModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
public:
    // What the body shows: the progress circle, the failed load with "Try again", the form.
    enum class Phase { Loading, Problem, Form };
    Q_ENUM(Phase)

private:
    Q_PROPERTY(int pageId READ pageId WRITE setPageId NOTIFY changed)
    Q_PROPERTY(Phase phase READ phase NOTIFY changed)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QString company READ company WRITE setCompany NOTIFY changed)
    Q_PROPERTY(QString nameError READ nameError NOTIFY changed)
    Q_PROPERTY(QString companyError READ companyError NOTIFY changed)
    Q_PROPERTY(QByteArray newSelfie READ newSelfie NOTIFY changed)
    // "Your current photo stays…": no new photo, and the card has one.
    Q_PROPERTY(bool photoKept READ photoKept NOTIFY changed)
    Q_PROPERTY(bool saving READ saving NOTIFY changed)
    Q_PROPERTY(bool ready READ ready NOTIFY changed)
    // The last failure's sentence; empty when none.
    Q_PROPERTY(QString problemText READ problemText NOTIFY changed)

public:
    explicit SellerProfilePageModel(QObject* parent = nullptr);
    SellerProfilePageModel(Container& container, QObject* parent = nullptr);
    ~SellerProfilePageModel() override;

    int pageId() const { return pageId_; }
    void setPageId(int id);
    Phase phase() const;
    QString name() const { return name_; }
    void setName(const QString& typed);
    QString company() const { return company_; }
    void setCompany(const QString& typed);
    QString nameError() const;
    QString companyError() const;
    QByteArray newSelfie() const { return newSelfie_.value_or(QByteArray()); }
    bool photoKept() const;
    bool saving() const { return saving_; }
    bool ready() const;
    QString problemText() const;

    const std::optional<SellerCardData>& card() const { return card_; }
    const std::optional<QString>& uploadedSelfieId() const { return uploadedSelfieId_; }

    // Loads the card (again): when the page opens and from "Try again".
    Q_INVOKABLE void load();
    // A photo from the selfie control, as JPEG bytes.
    Q_INVOKABLE void takeSelfie(const QByteArray& jpeg);
    Q_INVOKABLE void save();
    QCoro::Task<void> loadAsync();
    QCoro::Task<void> saveAsync();

private:
    // Either failure: a call's sentence, or an upload's.
    struct Problem {
        std::optional<SellerCallFailure> call;
        std::optional<CreateShopProblem> upload;
        std::optional<qint64> retryAfter;
    };
    void followSession();

    std::shared_ptr<SessionController> session_;
    std::shared_ptr<PageStack> pages_;
    Subscription sessionSub_;
    int pageId_ = -1;
    bool closing_ = false;
    QString name_;
    QString company_;
    std::optional<SellerCardData> card_;
    std::optional<QByteArray> newSelfie_;
    std::optional<QString> uploadedSelfieId_;
    bool loading_ = true;
    bool saving_ = false;
    std::optional<Problem> problem_;
    // Raised by each load; an older load's answer is dropped.
    qint64 loads_ = 0;
};

}  // namespace tavelko
