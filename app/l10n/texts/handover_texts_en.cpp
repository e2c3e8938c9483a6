// HandoverTexts in English.
#include "l10n/texts/handover_texts.h"

namespace tavelko {
namespace {

// Supplies the English wording for passing a cart from a helper device to the cash counter, from
// the token dialog and the list of sent carts to the counter's inbox. The texts keep no state; the
// caller picks the one that fits the cart. The helper n turns a 64-bit number into plain decimal
// digits without grouping, so 1500 becomes "1500", and itemCount and tdServerNumber build on it.
// Both n and the class are local to this file, so the same helper name in the other languages does
// not clash.
QString n(qint64 v) { return QString::number(v); }

// Needs no Q_OBJECT of its own: the invokable methods are declared in HandoverTexts, and calls
// made through them reach these overrides by virtual dispatch.
class HandoverTextsEn final : public HandoverTexts {
public:
    HandoverTextsEn() : HandoverTexts(AppLanguage::En) {}

    // Exactly 1 takes the singular. Zero falls in the other branch, so 0 gives "0 items" and 3
    // gives "3 items".
    QString itemCount(qint64 count) const override {
        return count == 1 ? QStringLiteral("1 item") : n(count) + QStringLiteral(" items");
    }
    QString keep() const override { return QStringLiteral("Keep"); }

    QString tdTitle() const override { return QStringLiteral("Cart sent"); }
    QString tdDone() const override { return QStringLiteral("Done"); }
    QString tdGone() const override { return QStringLiteral("This cart is no longer on this device."); }
    // Points the helper to a red bar elsewhere on the screen, so the wording depends on that bar's
    // colour.
    QString tdRefused() const override {
        return QStringLiteral(
            "The cash counter could not take this cart. Tell the owner. Nothing was lost: it shows in the red bar.");
    }
    QString tdTakenBack() const override { return QStringLiteral("You took this cart back."); }
    QString tdCollected() const override {
        return QStringLiteral("The cash counter has already billed this cart. Nothing more to do.");
    }
    QString tdWaitingSend() const override {
        return QStringLiteral("Sent to the cash counter as soon as this device is online.");
    }
    QString tdWaitingToken() const override { return QStringLiteral("The token number will show here."); }
    QString tdTellCashier() const override { return QStringLiteral("Tell the cashier"); }
    // Token 12 gives "The server's number for it is Token #12". Zero is printed like any other
    // number, so the caller decides whether there is a token to show.
    QString tdServerNumber(qint64 token) const override {
        return QStringLiteral("The server's number for it is Token #") + n(token);
    }

    QString scTitle() const override { return QStringLiteral("Sent carts"); }
    QString scEmpty() const override { return QStringLiteral("No carts sent yet."); }
    QString scSent() const override { return QStringLiteral("Sent"); }
    QString scTakenBack() const override { return QStringLiteral("Taken back"); }
    // A short list label for the state that tdCollected explains in full sentences. The two should
    // agree on what happened.
    QString scCollected() const override { return QStringLiteral("Billed at the cash counter"); }
    QString scRefused() const override { return QStringLiteral("Refused by the server"); }
    QString scWaiting() const override { return QStringLiteral("Waiting to be sent"); }
    QString scOverWifi() const override { return QStringLiteral("Sent over the shop's Wi-Fi"); }
    QString scTakeBack() const override { return QStringLiteral("Take back"); }
    // The label goes in as given, so it must already read well inside a sentence: "Token #12"
    // gives "Take back Token #12?".
    QString tbTitle(const QString& label) const override {
        return QStringLiteral("Take back ") + label + QStringLiteral("?");
    }
    QString tbText() const override {
        return QStringLiteral(
            "The cash counter will no longer see this cart. If it was already billed it cannot be taken back.");
    }

    QString ibEmpty() const override { return QStringLiteral("No carts are waiting."); }
    QString ibHeading() const override { return QStringLiteral("Waiting at the counter"); }
    QString ibFrom(const QString& code) const override { return QStringLiteral("from ") + code; }
    QString ibBillIt() const override { return QStringLiteral("Bill it"); }
    QString ibReject() const override { return QStringLiteral("Reject"); }
    QString rjTitle(const QString& label) const override {
        return QStringLiteral("Reject ") + label + QStringLiteral("?");
    }
    QString rjText() const override {
        return QStringLiteral(
            "The cart is taken off the counter and the helper is told nothing more. Use this for a cart that should "
            "not be billed.");
    }
};

}  // namespace

// The new object has no parent, so whoever calls this must arrange for its deletion.
HandoverTexts* newHandoverTextsEn() { return new HandoverTextsEn; }

}  // namespace tavelko
