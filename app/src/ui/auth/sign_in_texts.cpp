#include "ui/auth/sign_in_texts.h"

#include "data/session/session_state.h"
#include "l10n/app_localizations.h"
#include "l10n/refused_event_text.h"
#include "l10n/texts/sign_in_texts.h"

namespace tavelko {

QString signInProblemText(SignInProblem problem, const AppLocalizations& texts, std::optional<qint64> retryAfterSeconds) {
    switch (problem) {
        case SignInProblem::invalidPhone: return texts.signIn().spInvalidPhone();
        case SignInProblem::wrongCode: return texts.signIn().spWrongCode();
        case SignInProblem::codeExpired: return texts.signIn().spCodeExpired();
        case SignInProblem::tooManyRequests: return tooManyTriesText(retryAfterSeconds, texts);
        case SignInProblem::offline: return texts.signIn().spOffline();
        case SignInProblem::unavailable: return texts.signIn().spUnavailable();
        case SignInProblem::deviceLimit: return texts.signIn().spDeviceLimit();
        case SignInProblem::keyringClosed: return texts.signIn().spKeyringClosed();
    }
    return texts.signIn().spUnavailable();
}

QString wrongCodeText(const AppLocalizations& texts, bool expired, int tries) {
    if (tries >= 5) return texts.signIn().spTooManyWrong();
    if (expired) return texts.signIn().spCodeExpired();
    return texts.signIn().spWrongCode();
}

QString signedOutNoticeText(const AppLocalizations& texts, const QString& message) {
    if (message == signedOutMessage::signInAgain) return texts.signIn().soSignInAgain();
    if (message == signedOutMessage::cannotSignIn) return texts.signIn().soCannotSignIn();
    if (message == signedOutMessage::pairAgain) return texts.signIn().soPairAgain();
    if (message == signedOutMessage::keepData) return texts.signIn().soKeepData();
    if (message == signedOutMessage::otherShop) return texts.signIn().soOtherShop();
    return message;
}

QString createShopProblemText(CreateShopProblem problem, const AppLocalizations& texts,
                              std::optional<qint64> retryAfterSeconds) {
    switch (problem) {
        case CreateShopProblem::invalid: return texts.signIn().cpInvalid();
        case CreateShopProblem::notAllowed: return texts.signIn().cpNotAllowed();
        case CreateShopProblem::sessionEnded: return texts.signIn().cpSessionEnded();
        case CreateShopProblem::tooManyRequests: return tooManyTriesText(retryAfterSeconds, texts);
        case CreateShopProblem::offline: return texts.signIn().spOffline();
        case CreateShopProblem::unavailable: return texts.signIn().spUnavailable();
        case CreateShopProblem::photoRejected: return texts.signIn().cpPhotoRejected();
        case CreateShopProblem::alreadyHasShop: return texts.signIn().cpAlreadyHasShop();
    }
    return texts.signIn().spUnavailable();
}

}  // namespace tavelko
