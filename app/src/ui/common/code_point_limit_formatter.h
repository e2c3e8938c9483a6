#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

namespace tavelko {

// A field's text with its cursor, as an edit leaves them. The cursor counts UTF-16 units,
// as Qt's text fields do.
struct TextEditValue {
    QString text;
    qsizetype cursor = -1;
    bool operator==(const TextEditValue&) const = default;
};

// Keeps a field's text within a number of Unicode code points (a character outside the
// basic plane is one, not two). An edit that fits passes unchanged; a longer one keeps its
// first `limit` code points, the cursor where the edit put it, or at the end when that is
// negative or past the shortened text.
class CodePointLimitFormatter {
public:
    // Throws std::invalid_argument for a negative limit.
    explicit CodePointLimitFormatter(qsizetype limit);

    qsizetype limit() const { return limit_; }
    TextEditValue format(const TextEditValue& edit) const;

    // Code points in the text; an unpaired surrogate counts as one.
    static qsizetype codePointCount(QStringView text);
    // UTF-16 length of the text's first `count` code points (the whole text when it has fewer).
    static qsizetype prefixLength(QStringView text, qsizetype count);

private:
    qsizetype limit_;
};

}  // namespace tavelko
