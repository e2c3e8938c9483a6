#pragma once

#include "core/observable.h"
#include "data/db/tables/handover_tables.h"
#include "providers/live_entry.h"
#include "ui/common/view_model.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace tavelko {

// The dialog a helper sees right after sending a cart: it follows that cart's row and
// shows the token to tell the cashier as soon as one is known, or what became of the cart.
class TokenDialogModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString billId READ billId WRITE setBillId NOTIFY changed)
    Q_PROPERTY(Content content READ content NOTIFY changed)
    Q_PROPERTY(QString tokenLabel READ tokenLabel NOTIFY changed)
    // The server's differing token beside a hub token; empty otherwise.
    Q_PROPERTY(QString serverLine READ serverLine NOTIFY changed)
    Q_PROPERTY(QString summary READ summary NOTIFY changed)

public:
    // In the order the dialog picks them.
    enum class Content { Gone, Refused, TakenBack, Collected, Waiting, Token };
    Q_ENUM(Content)

    explicit TokenDialogModel(QObject* parent = nullptr);
    TokenDialogModel(Container& container, QObject* parent = nullptr);
    ~TokenDialogModel() override;

    QString billId() const { return billId_; }
    void setBillId(const QString& id);
    Content content() const;
    QString tokenLabel() const;
    QString serverLine() const;
    QString summary() const;

private:
    QString billId_;
    std::shared_ptr<Live<std::optional<db::HandoverCartRow>>> live_;
    Subscription watch_;
    // Nothing until the first read, and when the row went.
    std::optional<db::HandoverCartRow> row_;
};

}  // namespace tavelko
