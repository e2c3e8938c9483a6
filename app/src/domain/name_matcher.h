#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace tavelko {

// Scores how well a product name answers a typed name query, word by word: prefix 1.0,
// containment 0.9, else the better of shared trigrams (Dice >= 0.5) and a bounded edit
// distance; the typed words' scores are averaged, plus 0.1 when the name starts with the
// whole query. Made once per search, asked once per candidate name.
class NameMatcher {
public:
    explicit NameMatcher(const QString& query);

    // 0 to 1.1.
    double score(const QString& name) const;

    const QStringList& words() const { return m_words; }
    const QString& joined() const { return m_joined; }
    const std::vector<QStringList>& wordTrigrams() const { return m_wordTrigrams; }

    struct Prepared {
        std::vector<char32_t> points;
        std::vector<quint64> gramKeys;  // sorted, unique
    };

private:
    QStringList m_words;
    QString m_joined;
    std::vector<QStringList> m_wordTrigrams;
    std::vector<Prepared> m_prepared;
};

// Lower-cased words: runs of a-z, 0-9 and any UTF-16 unit of 128 or above.
QStringList splitWords(const QString& text);
// The distinct runs of 3 code points, in order of first occurrence.
QStringList trigrams(const QString& word);
// 0 to 1.
double wordSimilarity(const QString& typedWord, const QString& nameWord, const QStringList& typedTrigrams);
// Optimal string alignment distance over code points.
int editDistance(QStringView a, QStringView b);

}  // namespace tavelko
