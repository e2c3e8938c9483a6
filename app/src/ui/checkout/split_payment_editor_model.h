#pragma once

#include "data/db/tables/draft_bill_tables.h"
#include "domain/split_bill.h"
#include "ui/checkout/draft_write_queue.h"
#include "ui/common/view_model.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace tavelko {

class AppLocalizations;
class Container;
class DraftBillRepository;
class PosMessages;

// The split box: the typed cash part (stored on every keystroke; a text that does not read
// stores none), the UPI part worked out as the rest, the bar, the legend and the note.
class SplitPaymentEditorModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString draftId READ draftId WRITE setDraftId NOTIFY draftIdChanged)
    Q_PROPERTY(qint64 totalPaise READ totalPaise WRITE setTotalPaise NOTIFY changed)
    Q_PROPERTY(bool fieldFocused READ fieldFocused WRITE setFieldFocused NOTIFY fieldFocusedChanged)
    Q_PROPERTY(QString cashText READ cashText NOTIFY changed)
    // The UPI part, or "—" without a valid split.
    Q_PROPERTY(QString upiText READ upiText NOTIFY changed)
    Q_PROPERTY(bool splitValid READ splitValid NOTIFY changed)
    // The cash segment's share of the bar, 0..1.
    Q_PROPERTY(double cashShare READ cashShare NOTIFY changed)
    Q_PROPERTY(QString legendCash READ legendCash NOTIFY changed)
    Q_PROPERTY(QString legendUpi READ legendUpi NOTIFY changed)
    Q_PROPERTY(QString leftText READ leftText NOTIFY changed)
    // Empty: no note.
    Q_PROPERTY(QString noteText READ noteText NOTIFY changed)
    Q_PROPERTY(bool noteIsError READ noteIsError NOTIFY changed)

public:
    explicit SplitPaymentEditorModel(QObject* parent = nullptr);
    SplitPaymentEditorModel(Container& container, QObject* parent = nullptr);
    ~SplitPaymentEditorModel() override;

    QString draftId() const { return draftId_; }
    void setDraftId(const QString& id);
    qint64 totalPaise() const { return total_; }
    void setTotalPaise(qint64 total);
    bool fieldFocused() const { return focused_; }
    void setFieldFocused(bool focused);
    QString cashText() const { return cash_; }

    // The typed cash part: nothing when empty or unreadable.
    std::optional<qint64> typedCash() const;
    SplitResult split() const { return computeSplit(typedCash(), total_); }
    bool splitValid() const { return split().parts.has_value(); }
    QString upiText() const;
    double cashShare() const;
    // Cash percentage rounded half away from zero; UPI takes the rest of 100.
    qint64 cashPercent() const;
    QString legendCash() const;
    QString legendUpi() const;
    QString leftText() const;
    QString noteText() const;
    bool noteIsError() const;

    Q_INVOKABLE void edit(const QString& text);
    void followDraft(const std::optional<db::DraftBill>& draft);

Q_SIGNALS:
    void draftIdChanged();
    void fieldFocusedChanged();

private:
    std::shared_ptr<DraftBillRepository> drafts_;
    std::shared_ptr<PosMessages> messages_;
    std::shared_ptr<void> draftWatch_;
    DraftWriteQueue writes_;
    QString draftId_;
    qint64 total_ = 0;
    bool focused_ = false;
    bool started_ = false;
    QString cash_;
};

// A stored cash part as the field shows it: 15000 as 150, 15050 as 150.50.
QString cashFieldText(std::optional<qint64> cashPaise);

}  // namespace tavelko
