#pragma once

#include "l10n/app_localizations.h"
#include "ui/common/keyed_list_model.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace tavelko {


class Container;
class ShownPage;

// Opens the category sheet: the chosen group's code, or nothing when it is dismissed. The
// group of `current` is ticked (none for no code or a code outside the catalogue).
QCoro::Task<std::optional<QString>> showCategorySheet(Container& container, std::optional<QString> current);

// The group the sheet ticks for a current code: its group for a catalogue code, else none.
std::optional<QString> categorySheetTicked(const std::optional<QString>& current);

struct CategorySheetRow {
    QString code;
    QString name;
    QString example;
    bool selected = false;
    bool operator==(const CategorySheetRow&) const = default;
};

// The sheet's rows (the 14 groups) for its page on the page stack: open follows the page, a
// pick answers it.
class CategorySheetModel : public KeyedListModel<CategorySheetRow> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tavelko::AppLocalizations* texts READ texts WRITE setTexts NOTIFY textsChanged)
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)

public:
    enum Role { CodeRole = Qt::UserRole + 1, NameRole, ExampleRole, SelectedRole };
    Q_ENUM(Role)

    explicit CategorySheetModel(QObject* parent = nullptr);
    explicit CategorySheetModel(Container& container, QObject* parent = nullptr);
    ~CategorySheetModel() override;

    AppLocalizations* texts() const { return texts_; }
    void setTexts(AppLocalizations* texts);
    bool isOpen() const;

    QHash<int, QByteArray> roleNames() const override;
    Q_INVOKABLE void pick(const QString& code);
    Q_INVOKABLE void dismiss();

Q_SIGNALS:
    void textsChanged();
    void openChanged();

protected:
    QString keyOf(const CategorySheetRow& row) const override { return row.code; }
    QVariant roleData(const CategorySheetRow& row, int role) const override;

private:
    void rebuild();

    std::unique_ptr<ShownPage> page_;
    QPointer<AppLocalizations> texts_;
};

}  // namespace tavelko
