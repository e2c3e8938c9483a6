#pragma once

// The one router of the shop hub, the phone sessions and the local server: a route is a
// method, a path pattern and a handler; a request no route takes goes to a fallback handler.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace tavelko {

// How a request path is cut into the segments that patterns match.
enum class HttpPathForm {
    // Split at every "/" as sent, nothing decoded: "/a//b" and "/a/b/" are paths of their own.
    raw,
    // Empty segments skipped, each one percent-decoded; a path with a segment that is not
    // UTF-8, or decodes to a "/", is a path no route has.
    decoded,
};

// The matching, apart from what the handlers are: routes by their number in the order added.
class HttpRouteTable {
public:
    explicit HttpRouteTable(HttpPathForm form) : form_(form) {}

    // A pattern's "*" segments take any one segment; the others must be the same.
    void add(QByteArrayView method, QByteArrayView pattern);

    struct Match {
        std::optional<size_t> route;  // nothing: no route of this method has the path
        bool otherMethod = false;     // the path is a route's, under another method
        std::vector<QString> params;  // what the "*" segments took, in order
    };
    // Of the routes that take the path under the method, the one with the fewest "*" wins
    // ("/devices/hub" over "/devices/*"), the first added when as many.
    Match match(QByteArrayView method, QByteArrayView path) const;

private:
    struct Route {
        QByteArray method;
        QList<QByteArray> segments;
        int variables = 0;
    };
    std::optional<QList<QByteArray>> segmentsOf(QByteArrayView path) const;
    QString paramOf(const QByteArray& segment) const;

    HttpPathForm form_;
    std::vector<Route> routes_;
};

template <class Handler>
class HttpRouter {
public:
    // `unknown` answers a path no route has; `otherMethod`, when given, a path that routes
    // have only under other methods (else `unknown` answers that too).
    HttpRouter(HttpPathForm form, Handler unknown, std::optional<Handler> otherMethod = std::nullopt)
        : table_(form), unknown_(std::move(unknown)), otherMethod_(std::move(otherMethod)) {}

    void add(QByteArrayView method, QByteArrayView pattern, Handler handler) {
        table_.add(method, pattern);
        handlers_.push_back(std::move(handler));
    }

    struct Routed {
        const Handler& handler;
        std::vector<QString> params;  // what the pattern's "*" segments took, in order
    };
    // The handler for a request's method and raw path (the target before any "?").
    Routed route(QByteArrayView method, QByteArrayView path) const {
        HttpRouteTable::Match m = table_.match(method, path);
        if (m.route) return Routed{handlers_[*m.route], std::move(m.params)};
        if (m.otherMethod && otherMethod_) return Routed{*otherMethod_, {}};
        return Routed{unknown_, {}};
    }

private:
    HttpRouteTable table_;
    std::vector<Handler> handlers_;
    Handler unknown_;
    std::optional<Handler> otherMethod_;
};

}  // namespace tavelko
