#pragma once

#include "data/db/tables/restock_tables.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tavelko {

class AppLocalizations;
class Container;

// Who made an offer, and the salesperson's photo fetched only when the owner asks for it.
// The photo lives in memory while the card shows it; hiding it, a new photo id on the row
// or the card going lets it go, and a download that finishes after that is dropped.
class OfferSellerCardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the offer page")
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString company READ company NOTIFY changed)
    Q_PROPERTY(QString phone READ phone NOTIFY changed)
    Q_PROPERTY(bool hasPhotoPart READ hasPhotoPart NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool hasPhoto READ hasPhoto NOTIFY changed)
    // The photo's address under the in-memory image provider; empty without a photo.
    Q_PROPERTY(QString photoSource READ photoSource NOTIFY changed)
    // The bytes came but were no image.
    Q_PROPERTY(bool photoBroken READ photoBroken NOTIFY changed)
    Q_PROPERTY(QString problemText READ problemText NOTIFY changed)

public:
    enum class PhotoNote { none, offline, unavailable };

    OfferSellerCardModel(Container& container, QObject* parent = nullptr);
    ~OfferSellerCardModel() override;

    void setTexts(const AppLocalizations* texts);
    // The row the card shows; a different photo id drops the photo.
    void setRow(const std::optional<db::RestockQuoteRow>& row);

    bool shown() const;
    QString name() const;
    QString company() const;
    QString phone() const;
    // The lower-case UUID photo id of the row, when it has one.
    std::optional<QString> fileId() const;
    bool hasPhotoPart() const { return fileId().has_value(); }
    bool loading() const { return loading_; }
    bool hasPhoto() const { return !photoKey_.isEmpty() || photoBroken_; }
    QString photoSource() const;
    bool photoBroken() const { return photoBroken_; }
    PhotoNote note() const { return note_; }
    QString problemText() const;
    const std::optional<QString>& requestedFileId() const { return requested_; }

    Q_INVOKABLE void show();
    Q_INVOKABLE void drop();

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<void> showAsync();
    void releasePhoto();
    const AppLocalizations& t() const;

    Container& container_;
    const AppLocalizations* texts_ = nullptr;
    std::optional<db::RestockQuoteRow> row_;
    QString photoKey_;
    bool photoBroken_ = false;
    bool loading_ = false;
    PhotoNote note_ = PhotoNote::none;
    std::optional<QString> requested_;
};

}  // namespace tavelko
