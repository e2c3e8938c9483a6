/*
 * Finds the route for a method and path by comparing segments one by one. Patterns and paths are
 * split under the same form, but only paths are percent-decoded, so decoded-form patterns hold
 * plain text.
 */
#include "data/net/http_router.h"

namespace tavelko {

namespace {

const QByteArray kVariable = QByteArrayLiteral("*");

}  // namespace

void HttpRouteTable::add(QByteArrayView method, QByteArrayView pattern) {
    Route route{method.toByteArray(), {}, 0};
    for (const QByteArray& segment : pattern.toByteArray().split('/')) {
        if (form_ == HttpPathForm::decoded && segment.isEmpty()) continue;
        if (segment == kVariable) ++route.variables;
        route.segments.push_back(segment);
    }
    // Only ever appended: the index here is what match() returns, and HttpRouter looks up its
    // handler by it.
    routes_.push_back(std::move(route));
}

std::optional<QList<QByteArray>> HttpRouteTable::segmentsOf(QByteArrayView path) const {
    QList<QByteArray> raw = path.toByteArray().split('/');
    if (form_ == HttpPathForm::raw) return raw;
    QList<QByteArray> out;
    out.reserve(raw.size());
    for (const QByteArray& segment : raw) {
        if (segment.isEmpty()) continue;
        QByteArray bytes = QByteArray::fromPercentEncoding(segment);
        // Bytes that do not round-trip through a text are not UTF-8.
        const QString text = QString::fromUtf8(bytes);
        // Decoding comes after the split, so "/a%2Fb" is still one segment here, "a/b", and is
        // refused rather than read as two.
        if (text.toUtf8() != bytes || text.contains(QLatin1Char('/'))) return std::nullopt;
        out.push_back(std::move(bytes));
    }
    return out;
}

QString HttpRouteTable::paramOf(const QByteArray& segment) const {
    // Latin-1 keeps each raw byte as one character; decoded segments have already passed the UTF-8
    // check in segmentsOf().
    return form_ == HttpPathForm::raw ? QString::fromLatin1(segment) : QString::fromUtf8(segment);
}

HttpRouteTable::Match HttpRouteTable::match(QByteArrayView method, QByteArrayView path) const {
    Match out;
    const auto segments = segmentsOf(path);
    if (!segments) return out;
    const Route* found = nullptr;
    for (size_t r = 0; r < routes_.size(); ++r) {
        const Route& route = routes_[r];
        if (route.segments.size() != segments->size()) continue;
        bool same = true;
        for (qsizetype i = 0; i < segments->size() && same; ++i)
            same = route.segments[i] == kVariable || route.segments[i] == (*segments)[i];
        if (!same) continue;
        if (route.method != method) {
            // May be set even when another route matches, so it matters only while the route is
            // empty.
            out.otherMethod = true;
            continue;
        }
        if (!found || route.variables < found->variables) {
            found = &route;
            out.route = r;
        }
    }
    if (found) {
        for (qsizetype i = 0; i < segments->size(); ++i)
            if (found->segments[i] == kVariable) out.params.push_back(paramOf((*segments)[i]));
    }
    return out;
}

}  // namespace tavelko
