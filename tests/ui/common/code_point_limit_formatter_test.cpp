#include "ui/common/code_point_limit_formatter.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tavelko {
namespace {

// U+1F600, two UTF-16 units, one code point.
const QString kFace = QString::fromUtf8("\xF0\x9F\x98\x80");

TEST(CodePointLimitFormatter, KeepsTheFirstCodePointsOfAnEditPastTheLimit) {
    struct Case {
        const char* name;
        QString text;
        qsizetype cursor;
        QString keptText;
        qsizetype keptCursor;
    };
    const QString a5 = QString(5, QChar('a'));
    const Case cases[] = {
        {"under the limit passes, cursor and all", "abc", 1, "abc", 1},
        {"at the limit passes", a5, 2, a5, 2},
        {"at the limit with a negative cursor passes unchanged", a5, -1, a5, -1},
        {"empty passes", "", 0, "", 0},
        {"one over: cut, cursor kept inside", a5 + "b", 3, a5, 3},
        {"cursor at the shortened end stays", a5 + "b", 5, a5, 5},
        {"cursor past the shortened end goes to the end", a5 + "bcd", 8, a5, 5},
        {"negative cursor goes to the end", a5 + "b", -1, a5, 5},
        // Four faces and a letter are five code points in nine units: they fit.
        {"a character outside the basic plane counts as one", kFace.repeated(4) + "a", 9, kFace.repeated(4) + "a", 9},
        {"the cut never splits a pair", kFace.repeated(6), 12, kFace.repeated(5), 10},
        {"a pasted run cut with the cursor where the paste ended", "ab" + kFace.repeated(6), 14,
         "ab" + kFace.repeated(3), 8},
        {"an unpaired surrogate counts as one", QString(QChar(0xD83D)) + "abcdef", 7, QString(QChar(0xD83D)) + "abcd", 5},
    };
    const CodePointLimitFormatter formatter(5);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TextEditValue kept = formatter.format({c.text, c.cursor});
        EXPECT_EQ(kept.text, c.keptText);
        EXPECT_EQ(kept.cursor, c.keptCursor);
        EXPECT_LE(CodePointLimitFormatter::codePointCount(kept.text), 5);
    }
}

TEST(CodePointLimitFormatter, CountsCodePointsNotUnits) {
    EXPECT_EQ(CodePointLimitFormatter::codePointCount(QString()), 0);
    EXPECT_EQ(CodePointLimitFormatter::codePointCount(kFace), 1);
    EXPECT_EQ(CodePointLimitFormatter::codePointCount(QString::fromUtf8("नमस्ते")), 6);
    EXPECT_EQ(CodePointLimitFormatter::codePointCount(QString(QChar(0xDE00)) + kFace), 2);
    EXPECT_EQ(CodePointLimitFormatter::prefixLength(kFace + "x" + kFace, 2), 3);
    EXPECT_EQ(CodePointLimitFormatter::prefixLength(QStringLiteral("ab"), 5), 2);
}

TEST(CodePointLimitFormatter, ALimitOfZeroKeepsNothingAndANegativeOneIsRefused) {
    const TextEditValue kept = CodePointLimitFormatter(0).format({QStringLiteral("ab"), 2});
    EXPECT_EQ(kept.text, QString());
    EXPECT_EQ(kept.cursor, 0);
    EXPECT_THROW(CodePointLimitFormatter(-1), std::invalid_argument);
}

}  // namespace
}  // namespace tavelko
