#pragma once

#include "core/observable.h"
#include "providers/digest_inbox_controller.h"
#include "ui/common/view_model.h"
#include "ui/salesperson/digests/digest_note_list_model.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>

namespace tavelko {

// The Digests tab: what its body shows for the digest inbox's state, the notes as cards,
// and the salesperson's taps turned into calls on the inbox's controller. Made afresh each
// time the tab is chosen, it reloads a stale inbox right after it is made.
class DigestInboxScreenModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
public:
    enum Body { Inactive, Loading, Problem, Loaded };
    Q_ENUM(Body)

private:
    Q_PROPERTY(qreal windowWidth READ windowWidth WRITE setWindowWidth NOTIFY changed)
    Q_PROPERTY(qreal windowHeight READ windowHeight WRITE setWindowHeight NOTIFY changed)
    Q_PROPERTY(bool wide READ wide NOTIFY changed)
    Q_PROPERTY(Body body READ body NOTIFY changed)
    Q_PROPERTY(bool empty READ empty NOTIFY changed)
    Q_PROPERTY(bool stale READ stale NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY changed)
    Q_PROPERTY(bool showLoadMore READ showLoadMore NOTIFY changed)
    Q_PROPERTY(QString problemText READ problemText NOTIFY changed)
    Q_PROPERTY(bool problemOffline READ problemOffline NOTIFY changed)
    // When the notes shown were loaded (ms since the epoch), or undefined.
    Q_PROPERTY(QVariant loadedAtMs READ loadedAtMs NOTIFY changed)
    Q_PROPERTY(tavelko::DigestNoteListModel* notes READ notes CONSTANT)

public:
    explicit DigestInboxScreenModel(QObject* parent = nullptr);
    DigestInboxScreenModel(Container& container, QObject* parent = nullptr);
    ~DigestInboxScreenModel() override;

    qreal windowWidth() const { return width_; }
    void setWindowWidth(qreal w);
    qreal windowHeight() const { return height_; }
    void setWindowHeight(qreal h);
    bool wide() const;
    Body body() const;
    bool empty() const { return state_.notes.empty(); }
    bool stale() const { return state_.problem.has_value(); }
    bool loading() const { return state_.loading; }
    bool loadingMore() const { return state_.loadingMore; }
    bool showLoadMore() const { return state_.nextCursor && !state_.loadingMore; }
    QString problemText() const;
    bool problemOffline() const;
    QVariant loadedAtMs() const;
    DigestNoteListModel* notes() const { return notes_; }

    Q_INVOKABLE void refresh();
    Q_INVOKABLE void loadMore();
    // A note's card: that shop's low items.
    Q_INVOKABLE void openShop(const QString& shopId, const QString& shopName);

protected:
    void textsSet() override;

private:
    void show(const DigestInboxState& state);
    void rebuild();
    template <class Fn>
    void run(Fn call);

    std::shared_ptr<DigestInboxController> controller_;
    Subscription changes_;
    Subscription rebuilt_;
    DigestInboxState state_;
    bool openingShop_ = false;
    qreal width_ = 0;
    qreal height_ = 0;
    DigestNoteListModel* notes_;
};

}  // namespace tavelko
