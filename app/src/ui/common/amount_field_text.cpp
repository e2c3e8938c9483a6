#include "ui/common/amount_field_text.h"

namespace tavelko {

QString digitsAndPoint(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        if ((ch >= u'0' && ch <= u'9') || ch == u'.') out.append(ch);
    }
    return out;
}

}  // namespace tavelko
