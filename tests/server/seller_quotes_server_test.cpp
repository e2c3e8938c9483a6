/*
 * Checks a salesperson's quotes from sending to withdrawal or the shop's answer, along with the
 * picture uploads that cards and quotes refer to. Some tests post raw requests to pin statuses and
 * error codes; others drive the app's API object, compose controller and sent list over the same
 * running server. The fixture joins the two sides: it signs the salesperson in, opens a sharing
 * shop with two products, and overrides the container's providers so that the controllers use this
 * server and the fixture's clock. Counts read from the store then confirm what was really kept.
 */
#include "data/salesperson/salesperson_api.h"
#include "providers/core_providers.h"
#include "providers/quote_providers.h"
#include "server/server_fixture.h"
#include "support/fake_refresh_token_store.h"
#include "support/qstring_printer.h"

namespace tavelko::test {
namespace {

// A salesperson, a shop that shares its low stock and two of its products; the app's quote
// calls and controllers over this server.
class SellerQuotes : public ServerFixture {
protected:
    SellerQuotes() {
        const Answer in = signIn(QStringLiteral("+919845012345"), QStringLiteral("install-seller"), "SELLER");
        const Answer made =
            post(QStringLiteral("/sellers"),
                 Json{{"name", "Ravi Kumar"}, {"company", "Lakshmi Traders"}, {"selfieFileId", "selfie-1"}},
                 str(in, "accessToken"));
        EXPECT_EQ(made.status, 200) << made.body.dump();
        // Calls after this use the token from creating the card, while the refresh token stays
        // that of the sign-in.
        seller = str(made, "accessToken");
        sellerRefresh = str(in, "refreshToken");
        shop = openShop(QStringLiteral("+919000000001"), QStringLiteral("Shree Ganesh Stores"));
        EXPECT_EQ(
            put(QStringLiteral("/shops/me/location"), Json{{"location", {{"lat", 12.97}, {"lng", 77.59}}}}, shop.token)
                .status,
            200);
        // Sharing must be on before a quote is sent: a quote to a shop that does not share is
        // answered 404.
        EXPECT_EQ(put(QStringLiteral("/shops/me/low-stock-sharing"), Json{{"shareLowStock", true}}, shop.token).status,
                  200);
        rice = addProduct(shop, "Rice", 1, "60.00", "1.000");
        dal = addProduct(shop, "Toor Dal", 2, "140.00", "1.500");
        auto auth = std::make_shared<AuthService>(
            std::make_shared<ApiClient>(transport, ApiConfig::resolve(server->baseUrl()).config),
            std::make_shared<MemoryRefreshTokenStore>(), clock.function(), nullptr, nullptr);
        runTask(auth->keep(TokenPair{seller, sellerRefresh, 900}));
        api = std::make_shared<SentQuotesApi>(auth);
        // The overrides are set before a test reads the sent list from the container or builds a
        // compose controller on it, so both work with this API object, this clock and this role.
        container.overrideWithValue(sentQuotesApiProvider, api);
        container.overrideWithValue(nowMillisProvider, std::make_shared<NowMillis>(clock.function()));
        container.overrideWithValue(isSalespersonProvider, salesperson);
    }

    // A valid quote with one line: 10.000 at 42.00, so 420.00 in total. Tests change the quantity
    // or edit the returned JSON to make one thing wrong at a time.
    Json body(const QString& quoteId, const char* qty = "10.000") {
        return Json{
            {"quoteId", quoteId.toStdString()},
            {"shopId", shop.shopId.toStdString()},
            {"lines", Json::array({Json{
                          {"shopProductId", rice.toStdString()}, {"quantity", qty}, {"quotedUnitPrice", "42.00"}}})}};
    }

    // Built by hand from the fixture's real product ids, so a compose controller can start without
    // fetching the list. With these figures a draft line starts at a quantity of 4, and without a
    // price.
    ShopLowStock lowStock() {
        const auto item = [](const QString& id, const char* name) {
            return LowStockItem{
                id, QString::fromLatin1(name), QStringLiteral("snacks"), QStringLiteral("PCS"), 0, 2000, QDateTime()};
        };
        return ShopLowStock{
            shop.shopId, QStringLiteral("Shree Ganesh Stores"), {item(rice, "Rice"), item(dal, "Toor Dal")}, false};
    }

    // Counts the shop's rows whatever their status, so a withdrawn quote still counts. It reads
    // the running server's store and cannot be called between stopping the server and restarting
    // it.
    qint64 quotesStored() {
        return server->api().store().scalar("SELECT COUNT(*) FROM restock_quotes WHERE shop_id = ?1", {shop.shopId});
    }

    // Sends the bytes as the request body under a content type of the caller's choice, which lets
    // a test label a file wrongly. A reply that is not JSON gives a discarded value instead of
    // throwing, so the status can still be checked.
    Answer upload(const QByteArray& bytes, const char* type, const char* purpose, const QString& token) {
        HttpRequestData r;
        r.method = QStringLiteral("POST");
        r.uri = QUrl(server->baseUrl() + QStringLiteral("/files?purpose=") + QString::fromLatin1(purpose));
        r.headers.emplace_back(QStringLiteral("Content-Type"), QString::fromLatin1(type));
        r.headers.emplace_back(QStringLiteral("Authorization"), QStringLiteral("Bearer ") + token);
        r.bytes = bytes;
        const HttpResponseData response = runTask(transport->send(r));
        return Answer{response.status, Json::parse(response.body.toStdString(), nullptr, false)};
    }

    // A second salesperson, signed in with a card.
    QString otherSeller(const QString& phone) {
        // The install id comes from the last four digits, for example install-5555, so two sellers
        // in one test need numbers that end differently.
        const Answer in = signIn(phone, QStringLiteral("install-") + phone.right(4), "SELLER");
        const Answer made = post(QStringLiteral("/sellers"), Json{{"name", "Asha"}, {"selfieFileId", "selfie-2"}},
                                 str(in, "accessToken"));
        EXPECT_EQ(made.status, 200) << made.body.dump();
        return str(made, "accessToken");
    }

    // True when the file and its owner are both recorded, one row each. With just one of the two
    // left the sum is 1 and the file counts as not stored.
    bool fileStored(const QString& id) {
        return server->api().store().scalar("SELECT COUNT(*) FROM files WHERE id = ?1", {id}) +
                   server->api().store().scalar("SELECT COUNT(*) FROM file_owners WHERE file_id = ?1", {id}) ==
               2;
    }

    // Four leading bytes and 100 of filler, 104 in all: enough to be accepted as a JPEG and far
    // below the size that is refused.
    const QByteArray jpeg = QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(100, 'x');

    QString seller, sellerRefresh;
    ShopOwner shop;
    QString rice, dal;
    std::shared_ptr<SentQuotesApi> api;
    std::shared_ptr<Observable<bool>> salesperson = std::make_shared<Observable<bool>>(true);
    // Declared last and so destroyed first, while the API object and the role it was given still
    // exist.
    Container container;
};

TEST_F(SellerQuotes, ASendKeepsTheClientsIdAndARepeatIsAnsweredAsReplayed) {
    const QString id = newId();
    const Answer first = post(QStringLiteral("/salesperson/quotes"), body(id), seller);
    ASSERT_EQ(first.status, 201) << first.body.dump();
    EXPECT_EQ(first.body["quoteId"], id.toStdString());
    // A new quote gives 201 and replayed false; the identical repeat gives 200 and replayed true.
    // A client that lost the first answer can therefore send again without making a second quote.
    EXPECT_EQ(first.body["replayed"], false);
    EXPECT_EQ(first.body["status"], "SENT");
    EXPECT_EQ(first.body["shopName"], "Shree Ganesh Stores");
    EXPECT_EQ(first.body["totalAmount"], "420.00");
    EXPECT_EQ(first.body["lines"][0]["productName"], "Rice");
    const Answer again = post(QStringLiteral("/salesperson/quotes"), body(id), seller);
    EXPECT_EQ(again.status, 200);
    EXPECT_EQ(again.body["replayed"], true);
    EXPECT_EQ(quotesStored(), 1);
    // The same id with other lines is not the same quote.
    EXPECT_EQ(post(QStringLiteral("/salesperson/quotes"), body(id, "11.000"), seller).code(), "QUOTE_ID_IN_USE");

    // The shop's inbox holds it, named by the salesperson's company.
    const Answer inbox = get(QStringLiteral("/restock/quotes?limit=50"), shop.token);
    ASSERT_EQ(inbox.status, 200);
    ASSERT_EQ(inbox.body["quotes"].size(), 1u);
    // The inbox names the quote by the company, while the person's own name is under seller.
    EXPECT_EQ(inbox.body["quotes"][0]["salespersonName"], "Lakshmi Traders");
    EXPECT_EQ(inbox.body["quotes"][0]["seller"]["name"], "Ravi Kumar");
}

TEST_F(SellerQuotes, RefusesWhatCannotBeAQuote) {
    // Opened without turning on sharing, which is what the 404 case needs. It has its own install
    // id, so it does not take over the first shop's installation.
    const QString other =
        openShop(QStringLiteral("+919000000002"), QStringLiteral("Closed Shop"), QStringLiteral("install-2")).shopId;
    struct Case {
        const char* name;
        std::function<void(Json&)> change;
        int status;
    };
    // A malformed request gives 400, a shop that cannot be quoted 404, and a well-formed line
    // whose product the shop does not have 422. The app tells these apart, so the exact status
    // matters.
    const Case cases[] = {
        {"not a UUIDv7", [](Json& j) { j["quoteId"] = "q-1"; }, 400},
        {"no lines", [](Json& j) { j["lines"] = Json::array(); }, 400},
        {"a zero quantity", [](Json& j) { j["lines"][0]["quantity"] = "0"; }, 400},
        {"a price of three decimals", [](Json& j) { j["lines"][0]["quotedUnitPrice"] = "1.001"; }, 400},
        {"a price too big", [](Json& j) { j["lines"][0]["quotedUnitPrice"] = "1000000.01"; }, 400},
        {"one product twice", [](Json& j) { j["lines"].push_back(j["lines"][0]); }, 400},
        {"a shop that does not share", [&](Json& j) { j["shopId"] = other.toStdString(); }, 404},
        {"a product of no such shop", [](Json& j) { j["lines"][0]["shopProductId"] = "nope"; }, 422},
    };
    for (const Case& c : cases) {
        // A fresh id for each case, so that no result can come from an earlier case's quote.
        Json j = body(newId());
        c.change(j);
        EXPECT_EQ(post(QStringLiteral("/salesperson/quotes"), j, seller).status, c.status) << c.name;
    }
    EXPECT_EQ(post(QStringLiteral("/salesperson/quotes"), body(newId()), shop.token).status, 403);
    // Confirms that the refusals stored nothing. The limit check below depends on it, since a
    // leftover open quote would use up one of the three places.
    EXPECT_EQ(quotesStored(), 0);
    // Three open quotes at one shop are the most.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(post(QStringLiteral("/salesperson/quotes"), body(newId()), seller).status, 201);
    // The body is valid and the id new, so the 409 comes from the three quotes still open.
    EXPECT_EQ(post(QStringLiteral("/salesperson/quotes"), body(newId()), seller).status, 409);
}

TEST_F(SellerQuotes, TheAppsCallsSendExactlyAndReadEachAnswer) {
    const QString id = newId();
    const auto sent = runTask(api->send(body(id)));
    ASSERT_TRUE(std::holds_alternative<QuoteOk<SentQuote>>(sent));
    // The id made by the client comes back unchanged, which is what lets the app match a sent
    // quote to its draft.
    EXPECT_EQ(std::get<QuoteOk<SentQuote>>(sent).value.quoteId, id);
    const auto page = runTask(api->list());
    ASSERT_TRUE(std::holds_alternative<QuoteOk<SentQuotePage>>(page));
    EXPECT_EQ(std::get<QuoteOk<SentQuotePage>>(page).value.quotes.size(), 1u);

    const auto cancelled = runTask(api->cancel(id));
    ASSERT_TRUE(std::holds_alternative<QuoteOk<SentQuote>>(cancelled));
    EXPECT_EQ(std::get<QuoteOk<SentQuote>>(cancelled).value.status, SentQuoteStatus::cancelled);
    // Withdrawn once, it can be withdrawn no more: 409 is a conflict here, 404 not found.
    EXPECT_TRUE(std::holds_alternative<QuoteConflict>(runTask(api->cancel(id))));
    // Put into the path as it stands, the slash would split this id in two, and the dots of the
    // next one would step up a level. Both must still end as a quote that was not found.
    EXPECT_TRUE(std::holds_alternative<QuoteNotFound>(runTask(api->cancel(QStringLiteral("a/b c")))));
    EXPECT_TRUE(std::holds_alternative<QuoteNotFound>(runTask(api->cancel(QStringLiteral("..")))));
    // A send of another shop's product is refused as unavailable.
    Json bad = body(newId());
    bad["lines"][0]["shopProductId"] = "nope";
    // The server's 422 for an unknown product reaches the app as its own kind of answer, apart
    // from a conflict or a missing quote.
    EXPECT_TRUE(std::holds_alternative<QuoteUnavailable>(runTask(api->send(bad))));
}

TEST_F(SellerQuotes, AnOfflineSendLocksTheDraftAndTheRetryPostsTheSameQuote) {
    QuoteComposeController compose(container, lowStock());
    const QString id = compose.state().quoteId;
    compose.setPrice(0, QStringLiteral("42"));
    // Leaves out the second product, which has no price; a selected line without one would stop
    // the send before it reached the network.
    compose.setSelected(1, false);
    // Destroys the server, so the send finds nobody listening. The pointer stays empty until the
    // restart.
    server.reset();
    runTask(compose.send());
    // After a failed send the app cannot tell whether the quote arrived, so the draft is locked.
    // The retry must carry the same lines: changed ones under the same id would be refused with
    // QUOTE_ID_IN_USE.
    EXPECT_EQ(compose.state().phase, ComposePhase::locked);
    EXPECT_EQ(compose.state().problem, (ComposeProblem{ComposeProblemKind::offline, std::nullopt}));
    compose.setQuantity(0, QStringLiteral("99"));
    // The edit to 99 was ignored, and the line still has the quantity it started with.
    EXPECT_EQ(compose.state().draft[0].quantityText, "4");

    restartServer();
    runTask(compose.send());
    ASSERT_TRUE(compose.state().sent) << static_cast<int>(compose.state().problem->kind);
    EXPECT_EQ(compose.state().sent->quoteId, id);
    // The phase goes back to editing once the send is answered. What protects a sent draft is the
    // sent quote it now holds, not the phase.
    EXPECT_EQ(compose.state().phase, ComposePhase::editing);
    EXPECT_EQ(quotesStored(), 1);
    // The sent list has it at the top without asking the server again.
    EXPECT_EQ(container.read(sentQuotesProvider).get().state().quotes.front().quoteId, id);
    // Once sent, nothing changes it.
    compose.startOver();
    // Starting over normally gives a new id, but here it has no effect.
    EXPECT_EQ(compose.state().quoteId, id);
}

TEST_F(SellerQuotes, StartOverGivesANewIdAndAnIncompleteDraftShowsItsErrors) {
    QuoteComposeController compose(container, lowStock());
    const QString first = compose.state().quoteId;
    // Neither line has a price yet, so the send ends in the app: errors are shown, the draft stays
    // editable and nothing is stored.
    runTask(compose.send());
    EXPECT_TRUE(compose.state().showErrors);
    EXPECT_EQ(compose.state().phase, ComposePhase::editing);
    EXPECT_EQ(quotesStored(), 0);
    compose.setPrice(0, QStringLiteral("42"));
    compose.setPrice(1, QStringLiteral("100"));
    // Filling in the prices does not hide the errors by itself; starting over does.
    EXPECT_TRUE(compose.state().showErrors);
    compose.setPrice(-1, QStringLiteral("1"));
    compose.setPrice(2, QStringLiteral("1"));
    compose.startOver();
    EXPECT_NE(compose.state().quoteId, first);
    EXPECT_FALSE(compose.state().showErrors);
    // Starting over changes the id and clears the errors but keeps what was typed.
    EXPECT_EQ(compose.state().draft[1].priceText, "100");
}

TEST_F(SellerQuotes, TheSentListPagesReloadsWhenStaleAndWithdrawsWithBusyForARepeat) {
    // 21 quotes, one open at a time: the others withdrawn.
    std::vector<QString> ids;
    // A shop takes three open quotes at most from a salesperson, so each quote is withdrawn before
    // the next is sent. The last one, at i = 20, stays open for the withdrawal test at the end.
    for (int i = 0; i < 21; ++i) {
        ids.push_back(newId());
        ASSERT_EQ(post(QStringLiteral("/salesperson/quotes"), body(ids.back()), seller).status, 201);
        // One second between quotes gives them distinct creation times, so newest first is a
        // definite order.
        clock.advance(1000);
        if (i < 20) {
            ASSERT_EQ(post(QStringLiteral("/salesperson/quotes/") + ids.back() + QStringLiteral("/cancel"),
                           Json::object(), seller)
                          .status,
                      200);
        }
    }
    SentQuotesController& list = container.read(sentQuotesProvider).get();
    // Reading the provider is enough to start the first load. The test waits for it here rather
    // than asking for a refresh.
    ASSERT_TRUE(waitUntil([&] { return !list.state().loading; }, 5000));
    ASSERT_EQ(list.state().quotes.size(), 20u);
    EXPECT_EQ(list.state().quotes.front().quoteId, ids.back());
    // 21 quotes at 20 a page: the first page leaves one over and so has a cursor. The second
    // brings the oldest quote and ends the list.
    ASSERT_TRUE(list.state().nextCursor);
    runTask(list.loadMore());
    ASSERT_EQ(list.state().quotes.size(), 21u);
    EXPECT_EQ(list.state().quotes.back().quoteId, ids.front());
    EXPECT_FALSE(list.state().nextCursor);

    const qint64 loadedAt = *list.state().loadedAtMs;
    // The list turns stale at exactly 60,000 ms. One millisecond earlier the load time stays as it
    // was; adding that millisecond causes the reload.
    clock.advance(59'999);
    runTask(list.refreshIfStale());
    EXPECT_EQ(list.state().loadedAtMs, loadedAt);
    clock.advance(1);
    runTask(list.refreshIfStale());
    EXPECT_EQ(list.state().loadedAtMs, loadedAt + 60'000);
    // A reload starts again from the first page, so the 21st quote fetched by loadMore is dropped
    // until it is asked for again.
    EXPECT_EQ(list.state().quotes.size(), 20u);

    // Started but not yet run to its end. The id must be marked as cancelling straight away,
    // because that mark is what turns the second call into busy.
    auto first = list.cancel(ids.back());
    EXPECT_EQ(list.state().cancelling, std::set<QString>{ids.back()});
    EXPECT_EQ(runTask(list.cancel(ids.back())), CancelResult::busy);
    EXPECT_EQ(runTask(std::move(first)), CancelResult::done);
    EXPECT_TRUE(list.state().cancelling.empty());
    // The withdrawn quote is updated where it stands: same id, still at the top, with the new
    // status.
    EXPECT_EQ(list.state().quotes.front().status, SentQuoteStatus::cancelled);
    EXPECT_EQ(list.state().quotes.front().quoteId, ids.back());
    // The mark is gone by now, so this is not busy: the quote is already withdrawn and cannot be
    // withdrawn again.
    EXPECT_EQ(runTask(list.cancel(ids.back())), CancelResult::alreadyDecided);
}

TEST_F(SellerQuotes, TheShopsAnswerShowsInTheSellersList) {
    const QString id = newId();
    ASSERT_EQ(post(QStringLiteral("/salesperson/quotes"), body(id), seller).status, 201);
    // The shop answers through its own route, with the payload wrapped as an event of its shop and
    // device.
    const Answer declined =
        post(QStringLiteral("/restock/quotes/decline"),
             event(shop.shopId, shop.deviceId, Json{{"quoteId", id.toStdString()}, {"reason", "PRICE_TOO_HIGH"}}),
             shop.token);
    ASSERT_EQ(declined.status, 200) << declined.body.dump();
    const Answer mine = get(QStringLiteral("/salesperson/quotes?limit=20"), seller);
    ASSERT_EQ(mine.status, 200);
    EXPECT_EQ(mine.body["quotes"][0]["status"], "DECLINED");
    EXPECT_EQ(mine.body["quotes"][0]["declineReason"], "PRICE_TOO_HIGH");
    // The time of the decision has to be there as text, since the seller's list learns from this
    // answer when the shop replied.
    EXPECT_TRUE(mine.body["quotes"][0]["decidedAt"].is_string());
    // Answered by the shop, it can no longer be withdrawn.
    EXPECT_EQ(
        post(QStringLiteral("/salesperson/quotes/") + id + QStringLiteral("/cancel"), Json::object(), seller).status,
        409);
}

TEST_F(SellerQuotes, UploadsAreCheckedPicturesOfTheirUploader) {
    const Answer ok = upload(jpeg, "image/jpeg", "seller_selfie", seller);
    ASSERT_EQ(ok.status, 201) << ok.body.dump();
    const QString id = str(ok, "id");
    EXPECT_EQ(server->api().store().scalar(
                  "SELECT COUNT(*) FROM file_owners WHERE file_id = ?1 AND purpose = 'seller_selfie'", {id}),
              1);
    // Content type and bytes must agree. Here the bytes are right and the label is wrong; the next
    // line has it the other way round. Both give 415.
    EXPECT_EQ(upload(jpeg, "image/png", "seller_selfie", seller).status, 415);
    EXPECT_EQ(upload("GIF89a....", "image/jpeg", "shop_photo", seller).status, 415);
    EXPECT_EQ(upload(jpeg, "image/jpeg", "passport", seller).status, 400);
    // 104 bytes plus 200 * 1024 makes 204,904, which is over the size limit. The start of the file
    // is still valid, so it is the length that is refused.
    EXPECT_EQ(upload(jpeg + QByteArray(200 * 1024, 'x'), "image/jpeg", "shop_photo", seller).status, 413);
    EXPECT_EQ(upload(jpeg, "image/jpeg", "shop_photo", QStringLiteral("nope")).status, 401);
    // A shop sees a file only through its own records: not this one.
    EXPECT_EQ(get(QStringLiteral("/files/") + id, shop.token).status, 404);

    // Another person cannot name it as theirs; its uploader can, and a quote then shows it.
    const Answer other = signIn(QStringLiteral("+919845099999"), QStringLiteral("install-other"), "SELLER");
    EXPECT_EQ(post(QStringLiteral("/sellers"), Json{{"name", "Asha"}, {"selfieFileId", id.toStdString()}},
                   str(other, "accessToken"))
                  .code(),
              "INVALID_FILE");
    const Json card{{"name", "Ravi Kumar"}, {"selfieFileId", id.toStdString()}};
    // The salesperson's own file, but uploaded as a shop photo. Owning a file is not enough: its
    // purpose must also fit the field that names it.
    const Answer purposeWrong = upload(jpeg, "image/jpeg", "shop_photo", seller);
    EXPECT_EQ(put(QStringLiteral("/sellers/me"),
                  Json{{"name", "Ravi"}, {"selfieFileId", str(purposeWrong, "id").toStdString()}}, seller)
                  .code(),
              "INVALID_FILE");
    // The card must name the file before the quote is sent, because the quote takes its selfie
    // from the card.
    ASSERT_EQ(put(QStringLiteral("/sellers/me"), card, seller).status, 200);
    ASSERT_EQ(post(QStringLiteral("/salesperson/quotes"), body(newId()), seller).status, 201);
    HttpRequestData read;
    read.method = QStringLiteral("GET");
    read.uri = QUrl(server->baseUrl() + QStringLiteral("/files/") + id);
    read.headers.emplace_back(QStringLiteral("Authorization"), QStringLiteral("Bearer ") + shop.token);
    // Asks for the raw bytes, which the JSON helpers do not return, so that the picture can be
    // compared byte for byte.
    read.wantBytes = true;
    const HttpResponseData photo = runTask(transport->send(read));
    // The same file and the same shop token gave 404 above; the quote sent in between is what
    // opens the file to the shop.
    EXPECT_EQ(photo.status, 200);
    EXPECT_EQ(photo.bytes, jpeg);
}

TEST_F(SellerQuotes, AnotherSalespersonNeitherSeesNorTouchesAQuote) {
    const QString id = newId();
    ASSERT_EQ(post(QStringLiteral("/salesperson/quotes"), body(id), seller).status, 201);
    // Signed in and with a card of their own, so the refusals below come from whose quote it is
    // and not from a missing role.
    const QString other = otherSeller(QStringLiteral("+919845055555"));
    struct Case {
        const char* name;
        std::function<Answer()> call;
        int status;
        const char* code;
    };
    const Case cases[] = {
        {"lists", [&] { return get(QStringLiteral("/salesperson/quotes"), other); }, 200, ""},
        {"cancels the id",
         [&] {
             // 404 and not 403: to anyone but its sender the quote looks as if it did not exist.
             return post(QStringLiteral("/salesperson/quotes/") + id + QStringLiteral("/cancel"), Json::object(),
                         other);
         },
         404, "QUOTE_NOT_FOUND"},
        {"sends the same id and lines", [&] { return post(QStringLiteral("/salesperson/quotes"), body(id), other); },
         422, "QUOTE_ID_IN_USE"},
    };
    for (const Case& c : cases) {
        const Answer a = c.call();
        EXPECT_EQ(a.status, c.status) << c.name << " " << a.body.dump();
        // The listing succeeds and carries no error code, so its expected code is empty.
        EXPECT_EQ(a.code(), c.code) << c.name;
        if (a.status == 200) EXPECT_EQ(a.body["quotes"], Json::array()) << c.name;
    }
    // The first salesperson's quote is as it was: still open, theirs, and the only one.
    const Answer mine = get(QStringLiteral("/salesperson/quotes"), seller);
    // The same id and lines from the first salesperson would count as a replay. From another one
    // they must neither be answered as one nor change the owner of the quote.
    ASSERT_EQ(mine.body["quotes"].size(), 1u);
    EXPECT_EQ(mine.body["quotes"][0]["quoteId"], id.toStdString());
    EXPECT_EQ(mine.body["quotes"][0]["status"], "SENT");
    EXPECT_EQ(quotesStored(), 1);
}

TEST_F(SellerQuotes, ANewUploadReplacesTheSameSpareUploadOnly) {
    // Uploads the same picture each time, so the files differ in purpose, owner and id alone.
    const auto id = [&](const char* purpose, const QString& token) {
        const Answer a = upload(jpeg, "image/jpeg", purpose, token);
        EXPECT_EQ(a.status, 201) << a.body.dump();
        return str(a, "id");
    };
    const QString first = id("seller_selfie", seller);
    const QString photo = id("shop_photo", seller);
    const QString theirs = id("seller_selfie", otherSeller(QStringLiteral("+919845066666")));
    // Replaces the first upload because owner and purpose match and no record names it. The photo
    // and the other seller's selfie each differ in one of these.
    const QString second = id("seller_selfie", seller);
    // The earlier spare selfie is gone; another purpose's and another person's are kept.
    EXPECT_FALSE(fileStored(first));
    EXPECT_TRUE(fileStored(second));
    EXPECT_TRUE(fileStored(photo));
    EXPECT_TRUE(fileStored(theirs));
    // Each round replaces the spare selfie before it, so repeated uploads do not pile up. The two
    // files left below are the latest selfie and the shop photo.
    for (int i = 0; i < 5; ++i) id("seller_selfie", seller);
    EXPECT_EQ(
        server->api().store().scalar(
            "SELECT COUNT(*) FROM file_owners o JOIN users u ON u.id = o.user_id WHERE u.phone = '+919845012345'"),
        2);

    // A file a record names stays: the card's selfie, and once the card moves on, the quote's.
    const QString onCard = id("seller_selfie", seller);
    ASSERT_EQ(put(QStringLiteral("/sellers/me"), Json{{"name", "Ravi"}, {"selfieFileId", onCard.toStdString()}}, seller)
                  .status,
              200);
    // Sent while the card still shows this selfie, so the quote now refers to it too.
    ASSERT_EQ(post(QStringLiteral("/salesperson/quotes"), body(newId()), seller).status, 201);
    // A spare upload would be removed at this point, but this file is on the card and stays.
    const QString next = id("seller_selfie", seller);
    EXPECT_TRUE(fileStored(onCard));
    ASSERT_EQ(
        put(QStringLiteral("/sellers/me"), Json{{"name", "Ravi"}, {"selfieFileId", next.toStdString()}}, seller).status,
        200);
    // One more upload once the card has moved on. The older selfie is now held by the quote alone
    // and the newer one by the card, and neither may be removed.
    id("seller_selfie", seller);
    EXPECT_TRUE(fileStored(onCard));
    EXPECT_TRUE(fileStored(next));
    HttpRequestData read;
    read.method = QStringLiteral("GET");
    read.uri = QUrl(server->baseUrl() + QStringLiteral("/files/") + onCard);
    read.headers.emplace_back(QStringLiteral("Authorization"), QStringLiteral("Bearer ") + shop.token);
    read.wantBytes = true;
    // The shop can still open the picture the quote was sent with, although the card shows another
    // by now.
    EXPECT_EQ(runTask(transport->send(read)).status, 200);
}

}  // namespace
}  // namespace tavelko::test
