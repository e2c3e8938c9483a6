/*
 * Declares the wording for connecting phones as an abstract interface that each language fills in.
 * A factory creates one language's set and returns it as the base type, and invokable virtual
 * calls then reach that language's text. Fixed texts take no arguments, while counts and ready
 * phrases are passed in so that each language can order them itself. Some texts carry markup, "**"
 * pairs or NUL slots, which the code that shows them has to interpret and a translation has to
 * keep.
 */
#pragma once

#include "l10n/text_area.h"

namespace tavelko {

// Texts of connecting phones to this PC: the connect-devices dialog and the connect guide.
class ConnectTexts : public TextArea {
    Q_OBJECT
public:
    using TextArea::TextArea;

    // The connect-devices dialog.
    Q_INVOKABLE virtual QString cnTitle() const = 0;
    Q_INVOKABLE virtual QString cnIntro() const = 0;
    Q_INVOKABLE virtual QString cnClose() const = 0;
    Q_INVOKABLE virtual QString cnAddTitle() const = 0;
    // Steps on the phone; "**" pairs are bold.
    Q_INVOKABLE virtual QString cnStep1() const = 0;
    // Each step is a text of its own, so the order on screen comes from the caller and not from
    // this interface.
    Q_INVOKABLE virtual QString cnStep2() const = 0;
    Q_INVOKABLE virtual QString cnStep3() const = 0;
    // The typed-join line: NUL characters mark the slots of the addresses and the code.
    Q_INVOKABLE virtual QString cnTypeAddress() const = 0;
    // NUL slots like those in the text above survive only if the string is built with its length,
    // as QStringLiteral does; a QString made from a plain char pointer ends at the first NUL.
    Q_INVOKABLE virtual QString cnCodeLasts() const = 0;
    // `countdown` is "m:ss".
    Q_INVOKABLE virtual QString cnNewCodeIn(const QString& countdown) const = 0;
    Q_INVOKABLE virtual QString cnConnectedNow() const = 0;
    Q_INVOKABLE virtual QString cnNone() const = 0;
    Q_INVOKABLE virtual QString cnJobScanner() const = 0;
    Q_INVOKABLE virtual QString cnJobDisplay() const = 0;
    // Separate from cnChoosing further down: this one belongs with the job names, that one with
    // the lines on what a phone is doing.
    Q_INVOKABLE virtual QString cnJobChoosing() const = 0;
    Q_INVOKABLE virtual QString cnDisconnect() const = 0;
    Q_INVOKABLE virtual QString cnUsbTitle() const = 0;
    Q_INVOKABLE virtual QString cnUsbChip() const = 0;
    Q_INVOKABLE virtual QString cnUsbDetail() const = 0;
    Q_INVOKABLE virtual QString cnMonitorTitle() const = 0;
    Q_INVOKABLE virtual QString cnMonitorChip() const = 0;
    Q_INVOKABLE virtual QString cnMonitorDetail() const = 0;
    Q_INVOKABLE virtual QString cnOpen() const = 0;
    Q_INVOKABLE virtual QString cnDisconnectAll() const = 0;
    Q_INVOKABLE virtual QString cnTest() const = 0;
    Q_INVOKABLE virtual QString cnTestSent() const = 0;
    Q_INVOKABLE virtual QString cnNote() const = 0;
    Q_INVOKABLE virtual QString cnGuideLink() const = 0;
    // The name of both lines of the sample bill.
    Q_INVOKABLE virtual QString cnSampleItem() const = 0;
    // What a joined phone is doing.
    Q_INVOKABLE virtual QString cnLost() const = 0;
    Q_INVOKABLE virtual QString cnChoosing() const = 0;
    Q_INVOKABLE virtual QString cnNoScanYet() const = 0;
    // `age` is a text of cnSecondsAgo or cnMinutesAgo.
    Q_INVOKABLE virtual QString cnLastScan(const QString& age, const QString& product) const = 0;
    // Takes no product, so a language words this as a full sentence instead of calling cnLastScan
    // with an empty name.
    Q_INVOKABLE virtual QString cnLastScanUnknown(const QString& age) const = 0;
    // Gets the bare number so that the language can choose its noun form. The result is a finished
    // phrase, ready to be passed as `age`.
    Q_INVOKABLE virtual QString cnSecondsAgo(qint64 n) const = 0;
    Q_INVOKABLE virtual QString cnMinutesAgo(qint64 n) const = 0;
    // The four showing texts take no values, so they can name what is on the display but not an
    // amount.
    Q_INVOKABLE virtual QString cnShowingWelcome() const = 0;
    Q_INVOKABLE virtual QString cnShowingBill() const = 0;
    Q_INVOKABLE virtual QString cnShowingUpi() const = 0;
    Q_INVOKABLE virtual QString cnShowingPaid() const = 0;

    // The connect guide; "**" pairs are bold.
    Q_INVOKABLE virtual QString cgTitle() const = 0;
    Q_INVOKABLE virtual QString cgIntro() const = 0;
    Q_INVOKABLE virtual QString cgBefore() const = 0;
    // Both ways have the same shape of title, tag, four steps and foot; a fifth step would need a
    // new method here and in each language.
    Q_INVOKABLE virtual QString cgWay1Title() const = 0;
    Q_INVOKABLE virtual QString cgWay1Tag() const = 0;
    Q_INVOKABLE virtual QString cgWay1Step1() const = 0;
    Q_INVOKABLE virtual QString cgWay1Step2() const = 0;
    Q_INVOKABLE virtual QString cgWay1Step3() const = 0;
    Q_INVOKABLE virtual QString cgWay1Step4() const = 0;
    Q_INVOKABLE virtual QString cgWay1Foot() const = 0;
    Q_INVOKABLE virtual QString cgWay2Title() const = 0;
    Q_INVOKABLE virtual QString cgWay2Tag() const = 0;
    Q_INVOKABLE virtual QString cgWay2Step1() const = 0;
    Q_INVOKABLE virtual QString cgWay2Step2() const = 0;
    Q_INVOKABLE virtual QString cgWay2Step3() const = 0;
    Q_INVOKABLE virtual QString cgWay2Step4() const = 0;
    Q_INVOKABLE virtual QString cgWay2Foot() const = 0;
    Q_INVOKABLE virtual QString cgFixesTitle() const = 0;
    Q_INVOKABLE virtual QString cgFix1Title() const = 0;
    Q_INVOKABLE virtual QString cgFix1Text() const = 0;
    Q_INVOKABLE virtual QString cgFix2Title() const = 0;
    Q_INVOKABLE virtual QString cgFix2Text() const = 0;
    // The fix numbers go from 2 to 5. They are only part of the method names, and as invokable
    // methods are looked up by name at run time, renumbering them could break callers without a
    // compile error.
    Q_INVOKABLE virtual QString cgFix5Title() const = 0;
    Q_INVOKABLE virtual QString cgFix5Text() const = 0;
    Q_INVOKABLE virtual QString cgFix6Title() const = 0;
    Q_INVOKABLE virtual QString cgFix6Text() const = 0;
    Q_INVOKABLE virtual QString cgLast() const = 0;
};

// The set of each language, one file each.
ConnectTexts* newConnectTextsEn();
// Each factory hands back a raw pointer to the interface, so the language classes can stay local
// to their own source files.
ConnectTexts* newConnectTextsHi();
ConnectTexts* newConnectTextsKn();

}  // namespace tavelko
