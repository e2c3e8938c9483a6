#pragma once

#include "core/observable.h"
#include "providers/omni_search_controller.h"
#include "ui/common/view_model.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace tavelko {

class AppLocalizations;
class Container;
class PosMessages;
class ScanFeedback;

// The search bar of the billing screen over the search controller: the field's text, the
// quantity preview, the error text, the note of the last addition, and Enter with the scan
// sounds. A scanner may type the next code while the last one is still being looked up: the
// keys it types onto the submitted text start the next code.
class OmniSearchBarModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    // What the field shows; the view puts it back into the field whenever it differs.
    Q_PROPERTY(QString fieldText READ fieldText NOTIFY fieldTextChanged)
    Q_PROPERTY(bool hasText READ hasText NOTIFY fieldTextChanged)
    Q_PROPERTY(QString defaultHint READ defaultHint NOTIFY changed)
    // The line under the field: the quantity preview, or the note of the last addition.
    Q_PROPERTY(QString helpText READ helpText NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    Q_PROPERTY(QString note READ note NOTIFY changed)
    Q_PROPERTY(QString clearTooltip READ clearTooltip NOTIFY changed)

public:
    explicit OmniSearchBarModel(QObject* parent = nullptr);
    OmniSearchBarModel(Container& container, QObject* parent = nullptr);
    ~OmniSearchBarModel() override;

    QString fieldText() const { return fieldText_; }
    bool hasText() const { return !fieldText_.isEmpty(); }
    QString defaultHint() const;
    QString helpText() const;
    QString errorText() const;
    QString note() const;
    QString clearTooltip() const;

    // What a scanner types: a barcode query of 8 characters or more. 5 to 7 digits count as
    // typed text.
    static bool looksLikeBarcode(const QString& text);

    // Every change of the field's text by the cashier.
    Q_INVOKABLE void edit(const QString& text);
    // Enter.
    Q_INVOKABLE void submit();
    // The clear button.
    Q_INVOKABLE void clearField();

    QCoro::Task<void> submitAsync();

Q_SIGNALS:
    void fieldTextChanged();
    void unknownBarcode(const QString& code);

private:
    const AppLocalizations& l10n() const;
    void setFieldText(const QString& text);
    void onState(const OmniSearchState& state);

    std::shared_ptr<OmniSearchController> controller_;
    std::shared_ptr<ScanFeedback> feedback_;
    std::shared_ptr<PosMessages> messages_;
    Subscription stateSub_;
    QString fieldText_;
    // The last addition, worded when shown so that it follows the language.
    struct Added {
        qint64 qtyMilli = 0;
        QString productName;
    };
    std::optional<Added> added_;
    // The submitted text while the field still shows it and its answer is pending.
    QString submittedShown_;
    qint64 submittedId_ = 0;
    qint64 submits_ = 0;
};

}  // namespace tavelko
