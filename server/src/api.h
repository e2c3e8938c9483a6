#pragma once

#include "data/net/http_router.h"
#include "data/net/http_server.h"
#include "domain/outbox_event_type.h"
#include "domain/wire_code.h"
#include "secrets.h"
#include "store.h"

#include <QString>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace tavelko::server {

using Json = nlohmann::ordered_json;
using Clock = std::function<qint64()>;
// Where a sign-in code goes: the console and the data folder, never the network.
using CodeSink = std::function<void(const QString& phone, const QString& code)>;

// A refusal: the answer's status and its "code"; the request's writes are rolled back, then
// `afterRollback` (when set) runs in a transaction of its own (a wrong sign-in code is still
// counted, a refused event is still remembered).
struct ApiError {
    int status;
    QString code;
    QString message;
    std::function<void(Store&)> afterRollback;
    int retryAfterSeconds = 0;
};
[[noreturn]] void refuse(int status, const char* code, const QString& message = {});

// Who calls, from a valid access token.
struct Caller {
    QString sessionId;
    std::optional<QString> userId;  // a person; absent for a paired counter's session
    QString activeRole;             // "SHOPKEEPER" or "SELLER" for a person, empty for a counter
    std::optional<QString> deviceId;
    // The session's shop device, when it has an active one.
    QString shopId, deviceRole, counterCode, deviceName;

    bool hasDevice() const { return deviceId.has_value(); }
};

struct Call {
    const HttpRequest& request;
    std::vector<QString> params;  // the path's variable segments, decoded
    Json body = Json::object();
    std::vector<std::pair<QString, QString>> query;
    std::optional<Caller> caller;

    std::optional<QString> queryValue(const char* name) const;
    // A whole-number query parameter in [min, max]; `fallback` when absent (refused when there
    // is none). Refused as "<name>: <outOfRange>" when it does not read or is out of range.
    qint64 queryInteger(const char* name, qint64 min, qint64 max, std::optional<qint64> fallback,
                        const char* outOfRange = "is out of range") const;
    const Caller& who() const { return *caller; }
};

struct Reply {
    int status = 200;
    Json body = Json::object();
    // A file's bytes instead of JSON, when a content type is set.
    QByteArray contentType;
    QByteArray raw;
};

// Typed reads of a request body's members (the json_read family underneath); a missing or
// mistyped member refuses with 400.
class Fields {
public:
    explicit Fields(const Json& object) : o_(object) {}

    bool has(const char* key) const;  // present and not null
    QString text(const char* key, int maxLength) const;
    std::optional<QString> optText(const char* key, int maxLength) const;
    bool boolean(const char* key) const;
    std::optional<bool> optBoolean(const char* key) const;
    qint64 integer(const char* key, qint64 min, qint64 max) const;
    const Json& array(const char* key, size_t maxItems) const;
    const Json& object(const char* key) const;
    // An id of up to 64 letters, digits and hyphens.
    QString id(const char* key) const;
    QString uuid7(const char* key) const;
    qint64 paise(const char* key, bool allowNegative = false) const;
    qint64 milli(const char* key, bool allowNegative = false) const;
    std::optional<qint64> optPaise(const char* key) const;
    qint64 instant(const char* key) const;
    QString oneOf(const char* key, std::initializer_list<const char*> values) const;
    // A wire code read into its enumeration; refused like oneOf unless it is one of `allowed`.
    template <typename E>
    E code(const char* key, std::initializer_list<E> allowed) const {
        const auto value = fromWire<E>(text(key, 64));
        if (!value || std::find(allowed.begin(), allowed.end(), *value) == allowed.end())
            bad(key, "is not one of the allowed values");
        return *value;
    }

private:
    // The member when it is there and not null.
    const Json* present(const char* key) const;
    [[noreturn]] void bad(const char* key, const char* why) const;
    const Json& o_;
};

// The change notices that the realtime connections of a shop hear.
inline constexpr char kStockChanged[] = "stock.changed";
inline constexpr char kHandoverChanged[] = "handover.changed";
inline constexpr char kRestockChanged[] = "restock.changed";
// Told of every committed change of a shop that its devices should pull.
using ChangeListener = std::function<void(const QString& shopId, const char* notice)>;

// Whether an access token may hear a shop's change notices: the shop of its device, or the
// close code that refuses it (4401: the token is not valid now; 4403: not a shop device).
struct RealtimeAdmission {
    QString shopId;
    int closeCode = 0;
};

// The product's API as the server answers it, over the server's store.
class Api {
public:
    Api(Store& store, SecretBox box, Clock clock, CodeSink codes);

    // Notices are told only after the request that made them has committed.
    void setChangeListener(ChangeListener listener) { changeListener_ = std::move(listener); }
    RealtimeAdmission admitRealtime(const QString& accessToken);

    // Off: a computer's sign-in request is refused as unavailable, so the app offers the
    // phone number and code instead (while no signed-in phone can approve one).
    void setPcSignIn(bool on) { pcSignIn_ = on; }

    HttpResponse handle(const HttpRequest& request);
    static void createSchema(Store& store);

    // Sessions and devices, shared with the demo seed.
    static constexpr int kAccessSeconds = 900;
    static constexpr int kMaxShopDevices = 10;
    static constexpr int kMaxPersonSessions = 20;
    QString createShopRecord(const QString& ownerUserId, const QString& name, const Json& settings);
    QString createDevice(const QString& shopId, const QString& role, const QString& name,
                         const std::optional<QString>& userId, const std::optional<QString>& installId);
    QString ensureUser(const QString& phone, bool* created = nullptr);
    qint64 now() const { return clock_(); }
    Store& store() { return store_; }
    // Raises the shop's change sequence and gives its new value.
    qint64 nextChangeSeq();

private:
    // seller: a person with an active salesperson profile.
    enum class Access { open, session, person, shopDevice, ownerDevice, seller };
    using Handler = Reply (Api::*)(Call&);
    struct Route {
        Access access;
        Handler handler;
        bool rawBody = false;  // the body is the handler's bytes, not JSON
    };
    // What the router gives a request: a route's work, or the answer to a path it lacks.
    using Endpoint = std::function<HttpResponse(Api&, const HttpRequest&, std::vector<QString> params)>;

    HttpResponse serve(const Route& route, const HttpRequest& request, std::vector<QString> params);
    Reply dispatch(const Route& route, Call& call);
    Caller authenticate(const HttpRequest& request);
    void requireAccess(Access access, const Caller& caller);

    // Tokens and sessions.
    Json grantTokens(const QString& sessionId, bool rotateRefresh = true);
    QString newAccessToken(const QString& sessionId);
    QString createSession(const std::optional<QString>& userId, const std::optional<QString>& deviceId, const QString& role,
                          const std::optional<QString>& installId, const std::optional<QString>& label,
                          const std::optional<QString>& remember);
    std::optional<qint64> sessionExpiry(const std::optional<QString>& remember, bool personSession) const;
    void revokeSession(const QString& sessionId);
    // The session a refresh token replaced moments ago still opens, while nothing it was
    // replaced with has been used.
    std::optional<QString> graceSessionOf(const QString& refreshHash);
    std::optional<QString> ownerDeviceFor(const QString& userId, const QString& installId, const std::optional<QString>& label);
    std::optional<QString> shopOf(const QString& userId);
    bool hasSellerProfile(const QString& userId);
    Json meOf(const Caller& caller);

    // Sign-in and sessions.
    Reply otpRequest(Call&);
    Reply otpVerify(Call&);
    Reply refresh(Call&);
    Reply logout(Call&);
    Reply me(Call&);
    Reply switchRole(Call&);
    Reply listSessions(Call&);
    Reply revokeOneSession(Call&);
    Reply revokeAllSessions(Call&);
    Reply pcStart(Call&);
    Reply pcPoll(Call&);
    Reply pcLook(Call&);
    Reply pcDecide(Call&);
    Row pcRequestForApprover(Call&);

    // Shops and sellers.
    Reply createShop(Call&);
    Reply patchShop(Call&);
    Reply putUpiVpa(Call&);
    Reply putDiscoverability(Call&);
    Reply putLocation(Call&);
    Reply getLowStockSharing(Call&);
    Reply putLowStockSharing(Call&);
    Reply createSeller(Call&);
    Json shopSettings(const QString& shopId);

    // Devices.
    Reply listDevices(Call&);
    Reply createPairingToken(Call&);
    Reply pair(Call&);
    Reply removeDevice(Call&);
    Reply lanKeys(Call&);
    Reply claimHub(Call&);
    Reply clearHub(Call&);
    Json hubOf(const QString& shopId);
    // A new shop secret under the next key version: every key handed out before stops
    // working, and only devices that may still fetch the key set learn the new one.
    void moveLanKeyOn(const QString& shopId);

    // Events, pull and lists.
    Reply postEvent(Call&);
    Reply eventsStatus(Call&);
    Reply pull(Call&);
    Reply listHandovers(Call&);
    Reply listBills(Call&);
    Reply listShifts(Call&);

    // Reports (report_api.cpp).
    Reply reportProfit(Call&);
    Reply reportProducts(Call&);
    Reply reportHoursAndPayments(Call&);
    Reply reportStockOutlook(Call&);
    // The salesperson's side (salesperson_api.cpp).
    static void createSalespersonSchema(Store& store);
    Reply getCoverage(Call&);
    Reply putCoverage(Call&);
    Reply getSellerCard(Call&);
    Reply putSellerCard(Call&);
    Reply listSellerShops(Call&);
    Reply sellerMapPins(Call&);
    Reply sellerShopLowStock(Call&);
    Reply listDigests(Call&);
    // The salesperson's quotes and the photo uploads (salesperson_quotes_api.cpp).
    static void createSellerQuotesSchema(Store& store);
    Reply sendSellerQuote(Call&);
    Reply listSellerQuotes(Call&);
    Reply cancelSellerQuote(Call&);
    Reply uploadFile(Call&);
    // A record may name an uploaded file only when this person uploaded it for this purpose;
    // an id of no stored file names nothing anyone can read.
    void requireOwnFile(const QString& userId, const QString& fileId, const char* purpose);
    // The salesperson's own figures (salesperson_overview_api.cpp).
    Reply salespersonOverview(Call&);
    Reply salespersonAreaDemand(Call&);
    Reply salespersonDeclineReasons(Call&);
    // Restock offers (restock_api.cpp).
    static void createRestockSchema(Store& store);
    Reply listRestockQuotes(Call&);
    Reply getFile(Call&);
    Json applyQuoteAccept(const Caller& caller, const Json& payload);
    Json applyQuoteDecline(const Caller& caller, const Json& payload);

    // Who may post an event kind: restock answers are the owner's.
    static Access eventAccess(OutboxEventType type);
    Json applyEvent(OutboxEventType type, const Caller& caller, const Json& payload);
    Json applySale(const Caller& caller, const Json& payload);
    Json applyStockIn(const Caller& caller, const Json& payload);
    Json applyStockOut(const Caller& caller, const Json& payload);
    Json applyProductCreate(const Caller& caller, const Json& payload);
    Json applyShiftOpen(const Caller& caller, const Json& payload);
    Json applyShiftClose(const Caller& caller, const Json& payload);
    Json applyHandover(const Caller& caller, const Json& payload);
    Json applyHandoverCancel(const Caller& caller, const Json& payload);
    Row productOf(const QString& shopId, const QString& productId);
    void changeStock(const QString& productId, qint64 deltaMilli);
    // Change notices: one of the shop's devices changed something the others should pull.
    // Held until the request commits; a refused request tells nothing.
    void noteChange(const QString& shopId, const char* notice);
    static const char* changeNoticeOf(OutboxEventType type);
    void tellChanges();

    // The owner's direct item and stock calls (inventory_admin_api.cpp).
    static void createInventoryAdminSchema(Store& store);
    Reply editProduct(Call&);
    Reply deactivateProduct(Call&);
    Reply reactivateProduct(Call&);
    Reply setProductActive(Call& call, bool active);
    Reply listBatches(Call&);
    Reply editBatchPrice(Call&);
    Reply countStock(Call&);
    Row ownProduct(const Caller& caller, const QString& productId);
    // Brings the product's batches to its stock figure, oldest batches giving first.
    void settleBatches(const QString& productId);
    void addStockBatch(const QString& productId, qint64 qtyMilli, qint64 buyPaise, qint64 sellPaise);

    Store& store_;
    SecretBox box_;
    Clock clock_;
    CodeSink codes_;
    HttpRouter<Endpoint> router_;
    bool pcSignIn_ = true;
    ChangeListener changeListener_;
    std::vector<std::pair<QString, const char*>> pendingNotices_;
};

// The demo area: shops around the demo shop that share their low stock, and a salesperson
// whose coverage holds most of them. Gives the salesperson's phone number.
QString seedDemoSellerArea(Api& api, double centreLat, double centreLng);

// A few restock quotes from salespersons for the demo shop, one with a photo.
void seedDemoRestockQuotes(Api& api, const QString& shopId);

// The shop-local date ("YYYY-MM-DD", UTC+05:30) of an instant.
QString shopLocalDate(qint64 epochMillis);
// The first instant of a shop-local date, or nothing when the text is not such a date.
std::optional<qint64> shopLocalDayStart(const QString& date);


}  // namespace tavelko::server
