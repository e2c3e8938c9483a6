#include "data/net/http_router.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavelko {
namespace {

// The routes are named by what they answer; "unknown" and "other" are the fallbacks.
HttpRouter<std::string> routerOf(HttpPathForm form, bool withOtherMethod) {
    HttpRouter<std::string> r(form, "unknown", withOtherMethod ? std::optional<std::string>("other") : std::nullopt);
    r.add("GET", "/devices", "list");
    r.add("DELETE", "/devices/*", "remove");
    r.add("DELETE", "/devices/hub", "clear hub");
    r.add("POST", "/carts/*/claim", "claim");
    r.add("POST", "/a/*/b/*", "two");
    return r;
}

struct RouteCase {
    HttpPathForm form;
    const char* method;
    const char* path;
    const char* handler;
    std::vector<QString> params;
};

TEST(HttpRouterTest, RoutesByMethodAndPatternWithTheFewestVariablesWinning) {
    using F = HttpPathForm;
    const std::vector<RouteCase> cases{
        {F::raw, "GET", "/devices", "list", {}},
        {F::raw, "DELETE", "/devices/d1", "remove", {"d1"}},
        {F::decoded, "DELETE", "/devices/d1", "remove", {"d1"}},
        // A fixed path wins over a variable one, whatever the order they were added in.
        {F::raw, "DELETE", "/devices/hub", "clear hub", {}},
        {F::decoded, "DELETE", "/devices/hub", "clear hub", {}},
        {F::raw, "POST", "/carts/0190a1b2/claim", "claim", {"0190a1b2"}},
        {F::raw, "POST", "/a/x/b/y", "two", {"x", "y"}},
        // Raw paths are taken as sent: nothing decoded, empty segments are segments.
        {F::raw, "DELETE", "/devices/d%201", "remove", {"d%201"}},
        {F::raw, "POST", "/carts//claim", "claim", {""}},
        {F::raw, "DELETE", "/devices/", "remove", {""}},
        {F::raw, "GET", "//devices", "unknown", {}},
        {F::raw, "GET", "/Devices", "unknown", {}},
        // Decoded paths skip empty segments and decode each one.
        {F::decoded, "GET", "//devices/", "list", {}},
        {F::decoded, "DELETE", "/devices/d%201", "remove", {"d 1"}},
        {F::decoded, "DELETE", "/devices/h%75b", "clear hub", {}},
        {F::decoded, "DELETE", "/devices/%E0%A4%95", "remove", {QString::fromUtf8("\xE0\xA4\x95")}},
        // A segment that is not UTF-8, or decodes to a "/", is a path no route has.
        {F::decoded, "DELETE", "/devices/%FF", "unknown", {}},
        {F::decoded, "DELETE", "/devices/a%2Fb", "unknown", {}},
        {F::decoded, "GET", "/nowhere", "unknown", {}},
    };
    for (const RouteCase& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.path);
        const auto router = routerOf(c.form, true);
        const auto routed = router.route(c.method, c.path);
        EXPECT_EQ(routed.handler, c.handler);
        EXPECT_EQ(routed.params, c.params);
    }
}

TEST(HttpRouterTest, AKnownPathUnderAnotherMethodGoesToItsFallbackOrElseToTheUnknownOne) {
    for (const HttpPathForm form : {HttpPathForm::raw, HttpPathForm::decoded}) {
        const auto withOther = routerOf(form, true);
        EXPECT_EQ(withOther.route("POST", "/devices").handler, "other");
        EXPECT_EQ(withOther.route("HEAD", "/devices").handler, "other");
        EXPECT_EQ(withOther.route("GET", "/devices/hub").handler, "other");
        EXPECT_EQ(withOther.route("POST", "/nowhere").handler, "unknown");
        EXPECT_TRUE(withOther.route("POST", "/devices").params.empty());

        const auto without = routerOf(form, false);
        EXPECT_EQ(without.route("POST", "/devices").handler, "unknown");
        EXPECT_EQ(without.route("GET", "/devices/hub").handler, "unknown");
    }
}

TEST(HttpRouterTest, OfRoutesAsSpecificTheFirstAddedWins) {
    HttpRouter<std::string> r(HttpPathForm::raw, "unknown");
    r.add("GET", "/x/*", "first");
    r.add("GET", "/x/*", "second");
    EXPECT_EQ(r.route("GET", "/x/1").handler, "first");
}

}  // namespace
}  // namespace tavelko
