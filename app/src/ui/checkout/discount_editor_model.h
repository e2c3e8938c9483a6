#pragma once

#include "data/db/tables/draft_bill_tables.h"
#include "domain/discount_type.h"
#include "domain/refusal_code.h"
#include "ui/checkout/draft_write_queue.h"
#include "ui/common/view_model.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <utility>

namespace tavelko {

class AppLocalizations;
class Container;
class DraftBillRepository;
class PosMessages;
template <class T>
class Live;

// The discount editor of the checkout form: "%" or "₹", the typed value checked on every
// keystroke and stored on the draft when it reads; a text that does not read shows its
// sentence and is never stored. It follows the draft when the discount was changed
// elsewhere, but never while the cashier is typing in the field.
class DiscountEditorModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString draftId READ draftId WRITE setDraftId NOTIFY draftIdChanged)
    Q_PROPERTY(bool fieldFocused READ fieldFocused WRITE setFieldFocused NOTIFY fieldFocusedChanged)
    // "FLAT" or "PERCENT".
    Q_PROPERTY(QString mode READ mode NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(bool hasError READ hasError NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    // Every sentence the field can show, in the user's language (the view keeps their room).
    Q_PROPERTY(QStringList possibleErrors READ possibleErrors NOTIFY changed)
    // What is typed reads (or is empty): the form may complete.
    Q_PROPERTY(bool valid READ valid NOTIFY validChanged)
    // The two segments, "%" first.
    Q_PROPERTY(QVariantList segments READ segments CONSTANT)

public:
    using Pair = std::pair<std::optional<QString>, qint64>;

    explicit DiscountEditorModel(QObject* parent = nullptr);
    DiscountEditorModel(Container& container, QObject* parent = nullptr);
    ~DiscountEditorModel() override;

    QString draftId() const { return draftId_; }
    void setDraftId(const QString& id);
    bool fieldFocused() const { return focused_; }
    void setFieldFocused(bool focused);
    QString mode() const { return wireName(mode_); }
    QString text() const { return text_; }
    bool hasError() const { return error_.has_value(); }
    QString errorText() const;
    QStringList possibleErrors() const;
    bool valid() const { return !error_.has_value(); }
    QVariantList segments() const;

    // The field's text changed; characters other than digits and "." are dropped.
    Q_INVOKABLE void edit(const QString& text);
    Q_INVOKABLE void chooseMode(const QString& mode);

    // The draft row as the form sees it now (nothing: the draft is gone).
    void followDraft(const std::optional<db::DraftBill>& draft);

Q_SIGNALS:
    void draftIdChanged();
    void fieldFocusedChanged();
    void validChanged();

private:
    void apply();
    void setError(std::optional<RefusalCode> error);

    std::shared_ptr<DraftBillRepository> drafts_;
    std::shared_ptr<PosMessages> messages_;
    std::shared_ptr<void> draftWatch_;
    DraftWriteQueue writes_;
    QString draftId_;
    bool focused_ = false;
    bool started_ = false;
    DiscountType mode_ = DiscountType::flat;
    QString text_;
    Pair saved_{std::nullopt, 0};
    // The English sentence; shown in the user's language.
    std::optional<RefusalCode> error_;
};

// (type, value) of a draft's discount; (nothing, 0) without one.
DiscountEditorModel::Pair draftDiscountPair(const db::DraftBill& draft);
// How the field shows a stored discount: paise as 12.50, basis points as 12.50.
QString discountFieldText(const DiscountEditorModel::Pair& pair);

}  // namespace tavelko
