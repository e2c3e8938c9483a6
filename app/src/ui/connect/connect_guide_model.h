#pragma once

#include "ui/common/view_model.h"

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QString>
#include <QVariantList>

#include <memory>

namespace tavelko {

class PageStack;
class ShownPage;

// How the connect guide lays itself out at a width of its list.
struct ConnectGuideLayout {
    qreal sideMargin = 16;
    bool largeTitle = false;  // 28 points rather than 24
    bool waysSideBySide = false;
    qreal waySpacing = 12;
    int fixesPerRow = 1;
    bool operator==(const ConnectGuideLayout&) const = default;
};
// 900 and more: wide; 600 to under 900: two fixes a row; narrower: one.
ConnectGuideLayout connectGuideLayout(qreal width);

// One cell of the fixes' grid: a fix, or an empty cell that fills a row.
struct ConnectFixCell {
    int ownNumber = 0;  // 0: an empty cell
    int shown = 0;      // its place in the list
};
// The four fixes in rows of `perRow`, the last row filled with empty cells.
std::vector<ConnectFixCell> connectFixCells(int perRow);

// Opens the connect guide over the current screen; completes when it is closed.
QCoro::Task<void> openConnectGuide(std::shared_ptr<PageStack> pages);

// The connect guide: static help on putting a phone and this PC on one network. Its layout
// follows the width it is given.
class ConnectGuideModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY changed)
    Q_PROPERTY(qreal sideMargin READ sideMargin NOTIFY changed)
    Q_PROPERTY(bool largeTitle READ largeTitle NOTIFY changed)
    Q_PROPERTY(bool waysSideBySide READ waysSideBySide NOTIFY changed)
    Q_PROPERTY(qreal waySpacing READ waySpacing NOTIFY changed)
    Q_PROPERTY(int fixesPerRow READ fixesPerRow NOTIFY changed)
    // Each cell: {"key", "text" (styled), "empty"}.
    Q_PROPERTY(QVariantList fixCells READ fixCells NOTIFY changed)

public:
    explicit ConnectGuideModel(QObject* parent = nullptr);
    ConnectGuideModel(Container& container, QObject* parent = nullptr);
    ~ConnectGuideModel() override;

    qreal width() const { return width_; }
    void setWidth(qreal width);
    qreal sideMargin() const { return layout_.sideMargin; }
    bool largeTitle() const { return layout_.largeTitle; }
    bool waysSideBySide() const { return layout_.waysSideBySide; }
    qreal waySpacing() const { return layout_.waySpacing; }
    int fixesPerRow() const { return layout_.fixesPerRow; }
    QVariantList fixCells() const;

    // The back button.
    Q_INVOKABLE void close();

    // A fix as shown: its place, ". " and its title in bold, a line break, then its text.
    static QString fixText(int shown, const QString& title, const QString& text);

private:
    std::unique_ptr<ShownPage> page_;
    qreal width_ = 0;
    ConnectGuideLayout layout_ = connectGuideLayout(0);
};

}  // namespace tavelko
