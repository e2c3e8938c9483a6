#include "domain/upi_intent.h"

#include "domain_fixture.h"

namespace tavelko {
namespace {

const QString kRef = "0190a1b2c3d47e8f9a0b1c2d3e4f5a6b";

QString errorField(qint64 amount, const QString& name, const QString& ref, const QString& vpa) {
    try {
        buildUpiIntentUri(amount, name, ref, vpa);
    } catch (const UpiIntentError& e) {
        return e.field();
    }
    return {};
}

TEST(NormalizeVpa, AcceptsOnlyUpiIdsAndLowerCasesThem) {
    EXPECT_EQ(normalizeVpa(QString("  Ravi.Stores@OKAXIS ")), u"ravi.stores@okaxis");
    EXPECT_EQ(normalizeVpa(QString("ab@ybl")), u"ab@ybl");
    for (const char16_t* bad : {u"ravistores", u"ravi@1bank", u"r@okaxis", u"ravi@b", u"ravi@ok-axis",
                                u"_ravi@okaxis", u"ravi@@okaxis", u"ra vi@okaxis", u"", u"रवि@okaxis"})
        EXPECT_EQ(normalizeVpa(QString::fromUtf16(bad)), std::nullopt);
    EXPECT_EQ(normalizeVpa(QString(256, u'a') + "@ok"), QString(256, u'a') + "@ok");
    EXPECT_EQ(normalizeVpa(QString(257, u'a') + "@ok"), std::nullopt);
    EXPECT_EQ(normalizeVpa(QString(10000, u'a') + "@ok"), std::nullopt);
    EXPECT_EQ(normalizeVpa(nlohmann::ordered_json(42)), std::nullopt);
    EXPECT_EQ(normalizeVpa(nlohmann::ordered_json("A1@upi")), u"a1@upi");
    EXPECT_EQ(normalizeVpa(QVariant(12)), std::nullopt);
    EXPECT_EQ(normalizeVpa(QVariant(QString("ab@upi"))), u"ab@upi");
}

TEST(BuildUpiIntentUri, WritesParametersInOrderWithEncodedName) {
    EXPECT_EQ(buildUpiIntentUri(15050, "Ravi Stores", kRef, " ravi@okaxis"),
              "upi://pay?pa=ravi@okaxis&pn=Ravi%20Stores&am=150.50&cu=INR&tr=" + kRef);
    EXPECT_EQ(buildUpiIntentUri(10'000'000, "A&B\tStores~", "R1", "ab@upi"),
              u"upi://pay?pa=ab@upi&pn=A%26B%20Stores~&am=100000.00&cu=INR&tr=R1");
    EXPECT_EQ(buildUpiIntentUri(1, u"राम"_qs, "R1", "ab@upi"),
              u"upi://pay?pa=ab@upi&pn=%E0%A4%B0%E0%A4%BE%E0%A4%AE&am=0.01&cu=INR&tr=R1");
}

TEST(BuildUpiIntentUri, CutsLongNamesToNinetyNineCodePoints) {
    const QString link = buildUpiIntentUri(100, QString(150, u'x'), "R1", "ab@upi");
    EXPECT_TRUE(link.contains("&pn=" + QString(99, u'x') + "&am="));
    const QString kannada = QString(120, QChar(0x0C95));  // ಕ, three UTF-8 bytes each
    EXPECT_EQ(buildUpiIntentUri(100, kannada, "R1", "ab@upi").count(u"%E0%B2%95"), 99);
}

TEST(BuildUpiIntentUri, NamesTheFirstUnusableInput) {
    EXPECT_EQ(errorField(100, "Shop", "R1", "nope"), u"upiVpa");
    EXPECT_EQ(errorField(0, "", "bad-ref", "nope"), u"upiVpa");
    EXPECT_EQ(errorField(100, QString("\x01\x02 \x7f\n"), "R1", "ab@upi"), u"payeeName");
    EXPECT_EQ(errorField(0, "Shop", "R1", "ab@upi"), u"amount");
    EXPECT_EQ(errorField(10'000'001, "Shop", "R1", "ab@upi"), u"amount");
    EXPECT_EQ(errorField(-5, "Shop", "R1", "ab@upi"), u"amount");
    EXPECT_EQ(errorField(100, "Shop", "0190a1b2-c3d4", "ab@upi"), u"transactionRef");
    EXPECT_EQ(errorField(100, "Shop", QString(36, u'a'), "ab@upi"), u"transactionRef");
    EXPECT_EQ(errorField(100, "Shop", " R1", "ab@upi"), u"transactionRef");
    EXPECT_EQ(errorField(100, "Shop", QString(35, u'a'), "ab@upi"), QString());
    try {
        buildUpiIntentUri(0, "Shop", "R1", "ab@upi");
    } catch (const UpiIntentError& e) {
        EXPECT_STREQ(e.what(), "Invalid or missing \"amount\"");
    }
}

TEST(UpiReferenceForBill, DropsHyphensAndLowerCases) {
    const QString ref = upiReferenceForBill("0190A1B2-C3D4-7E8F-9A0B-1C2D3E4F5A6B");
    EXPECT_EQ(ref, kRef);
    EXPECT_EQ(ref.size(), 32);
}

}  // namespace
}  // namespace tavelko
