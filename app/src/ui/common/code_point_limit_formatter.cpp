#include "ui/common/code_point_limit_formatter.h"

#include <stdexcept>

namespace tavelko {

namespace {
// Length in UTF-16 units of the code point that starts at `i`.
qsizetype unitsAt(QStringView text, qsizetype i) {
    return text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
}
}  // namespace

CodePointLimitFormatter::CodePointLimitFormatter(qsizetype limit) : limit_(limit) {
    if (limit < 0) throw std::invalid_argument("CodePointLimitFormatter: limit below 0");
}

qsizetype CodePointLimitFormatter::codePointCount(QStringView text) {
    qsizetype n = 0;
    for (qsizetype i = 0; i < text.size(); i += unitsAt(text, i)) ++n;
    return n;
}

qsizetype CodePointLimitFormatter::prefixLength(QStringView text, qsizetype count) {
    qsizetype i = 0;
    for (qsizetype n = 0; n < count && i < text.size(); ++n) i += unitsAt(text, i);
    return i;
}

TextEditValue CodePointLimitFormatter::format(const TextEditValue& edit) const {
    // Every code point takes at least one unit: a text this short fits without counting.
    if (edit.text.size() <= limit_) return edit;
    const qsizetype cut = prefixLength(edit.text, limit_);
    if (cut == edit.text.size()) return edit;
    TextEditValue out{edit.text.left(cut), edit.cursor};
    if (out.cursor < 0 || out.cursor > cut) out.cursor = cut;
    return out;
}

}  // namespace tavelko
