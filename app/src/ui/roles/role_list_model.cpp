#include "ui/roles/role_list_model.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/shell_texts.h"

namespace tavelko {

RoleListModel::RoleListModel(QObject* parent) : KeyedListModel(parent) { refresh(); }

void RoleListModel::setStartRole(SignInRole::Value role) {
    const SignInRole::Value start = role == SignInRole::Seller ? SignInRole::Seller : SignInRole::Shopkeeper;
    if (start == start_) return;
    start_ = start;
    refresh();
    Q_EMIT changed();
}

void RoleListModel::setTexts(AppLocalizations* texts) {
    if (texts == texts_) return;
    texts_ = texts;
    refresh();
    Q_EMIT changed();
}

QHash<int, QByteArray> RoleListModel::roleNames() const {
    return {{SignInRoleRole, "role"},
            {RowKeyRole, "rowKey"},
            {IconNameRole, "iconName"},
            {LabelRole, "label"},
            {CurrentRole, "current"}};
}

QVariant RoleListModel::roleData(const RoleRow& row, int role) const {
    switch (role) {
        case SignInRoleRole: return row.role;
        case RowKeyRole: return row.rowKey;
        case IconNameRole: return row.iconName;
        case Qt::DisplayRole:
        case LabelRole: return row.label;
        case CurrentRole: return row.current;
        default: return {};
    }
}

void RoleListModel::refresh() {
    const AppLocalizations& t = texts_ ? *texts_ : englishTexts();
    setRows({
        {SignInRole::Shopkeeper, QStringLiteral("role-shopkeeper"), QStringLiteral("storefront"),
         t.shell().roleShopkeeper(), start_ == SignInRole::Shopkeeper},
        {SignInRole::Seller, QStringLiteral("role-salesperson"), QStringLiteral("local_shipping"),
         t.shell().roleSalesperson(), start_ == SignInRole::Seller},
    });
}

}  // namespace tavelko
