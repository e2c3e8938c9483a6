#pragma once

#include "core/observable.h"
#include "data/api/reply_verdict.h"
#include "data/db/tables/outbox_tables.h"
#include "data/phone/phone_host_controller.h"
#include "domain/device_identity.h"
#include "providers/live_entry.h"
#include "ui/common/keyed_list_model.h"
#include "ui/common/view_model.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractItemModel>
#include <QFont>
#include <QPointer>

#include <memory>
#include <optional>
#include <vector>

namespace tavelko {

class AppLocalizations;

// One joined phone as the PC status bar shows it.
struct PcPhoneEntry {
    QString sessionId;
    QString text;
    bool lost = false;
    bool operator==(const PcPhoneEntry&) const = default;
};

// The phones of the PC status bar, in the phone host's order, keyed by session id.
class PcPhoneListModel : public KeyedListModel<PcPhoneEntry> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by PcStatusBarModel")

public:
    enum Role { SessionIdRole = Qt::UserRole + 1, TextRole, LostRole };
    Q_ENUM(Role)

    using KeyedListModel::KeyedListModel;
    QHash<int, QByteArray> roleNames() const override;
    void setEntries(std::vector<PcPhoneEntry> entries) { setRows(std::move(entries)); }

protected:
    QString keyOf(const PcPhoneEntry& row) const override { return row.sessionId; }
    QVariant roleData(const PcPhoneEntry& row, int role) const override;
};

// What the bar's sync and counter segments say.
struct PcStatusInputs {
    std::optional<DeviceIdentity> identity;
    qint64 unsentEvents = 0;
    int unsentSettings = 0;
    bool toReview = false;
    SyncPhase phase = SyncPhase::idle;
};

struct PcStatusSegments {
    // Shown only when everything is sent.
    bool syncShown = false;
    bool online = false;
    QString syncText;
    // Empty without an identity.
    QString counterText;
    bool operator==(const PcStatusSegments&) const = default;
};

PcStatusSegments pcStatusSegments(const PcStatusInputs& in, const AppLocalizations& t);

// The thin bar along the bottom of the wide layout: that everything has been sent, which
// counter and role this device is, and the phones joined to this PC. It has no controls.
class PcStatusBarModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool syncShown READ syncShown NOTIFY changed)
    Q_PROPERTY(bool online READ online NOTIFY changed)
    Q_PROPERTY(QString syncText READ syncText NOTIFY changed)
    Q_PROPERTY(bool counterShown READ counterShown NOTIFY changed)
    Q_PROPERTY(QString counterText READ counterText NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* phones READ phones CONSTANT)
    Q_PROPERTY(bool phonesShown READ phonesShown NOTIFY changed)
    // The system's text scale as the view is given it, and the bar's, held to at most 1.2.
    Q_PROPERTY(qreal textScale READ textScale WRITE setTextScale NOTIFY changed)
    Q_PROPERTY(qreal barTextScale READ barTextScale NOTIFY changed)
    // The bar's small type at the bar's scale.
    Q_PROPERTY(QFont textFont READ textFont NOTIFY changed)

public:
    explicit PcStatusBarModel(QObject* parent = nullptr);
    PcStatusBarModel(Container& container, QObject* parent = nullptr);
    ~PcStatusBarModel() override;

    bool syncShown() const { return segments_.syncShown; }
    bool online() const { return segments_.online; }
    QString syncText() const { return segments_.syncText; }
    bool counterShown() const { return !segments_.counterText.isEmpty(); }
    QString counterText() const { return segments_.counterText; }
    PcPhoneListModel* phones() const { return phones_; }
    bool phonesShown() const { return !phones_->rows().empty(); }
    qreal textScale() const { return textScale_; }
    void setTextScale(qreal scale);
    qreal barTextScale() const;
    QFont textFont() const;

    // The text of one joined phone, by its job and whether it stopped answering.
    static QString phoneLine(const PhoneSessionView& session, const AppLocalizations& t);

    // The widths of the sync text, the counter text and the phone strip in `available`
    // logical pixels: each its own width while all fit; otherwise the room is shared four
    // parts to the strip against one to each text, and what one of them leaves goes to the
    // others in the same proportion. A width of 0 is a segment not shown.
    Q_INVOKABLE static QList<qreal> shareWidths(qreal available, qreal sync, qreal counter, qreal phones);

protected:
    void textsSet() override;

private:
    void rebuild();
    void phonesMaybeChanged();

    qreal textScale_ = 1.0;
    PcStatusSegments segments_;
    PcPhoneListModel* phones_;
    std::vector<PhoneSessionView> sessions_;

    std::shared_ptr<Observable<SyncPhase>> phase_;
    std::shared_ptr<Observable<std::optional<DeviceIdentity>>> identity_;
    std::shared_ptr<PhoneHostController> host_;
    std::shared_ptr<Live<std::vector<db::OutboxEvent>>> review_;
    std::shared_ptr<Live<qint64>> unsent_;
    std::shared_ptr<Live<int>> unsentSettings_;
    // After the entries: they end before them.
    std::vector<Subscription> subs_;
};

}  // namespace tavelko
