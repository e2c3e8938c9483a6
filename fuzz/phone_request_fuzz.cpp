// Reads arbitrary bytes the three ways a phone request reaches the PC: as a JSON body (every
// request record), as header lines (the signing headers) and as a display poll's query.
// Whatever a reader accepts must hold its form and come back unchanged through its writer.
#include "data/phone/phone_protocol.h"
#include "fuzz_support.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>

using namespace tavelko;
using tavelko::fuzz::require;

namespace {

template <typename T>
void requirePhoneRoundTrip(const T& value) {
    const auto decoded = decodePhoneJson(encodePhoneJson(value.toJson()));
    require(decoded.has_value());
    const auto again = T::fromJson(*decoded);
    require(again.has_value() && *again == value);
}

void requireCleanName(const QString& name) {
    const QList<uint> codePoints = name.toUcs4();
    require(!codePoints.isEmpty() && codePoints.size() <= 40);
    for (const uint cp : codePoints) require(cp >= 32 && cp != 127);
    require(name == name.trimmed());
}

void readBody(const QByteArray& bytes) {
    const auto body = decodePhoneJson(bytes);
    if (!body) return;
    if (const auto join = PhoneJoinRequest::fromJson(*body)) {
        requireCleanName(join->name);
        requirePhoneRoundTrip(*join);
    }
    if (const auto join = PhoneJoinCodeRequest::fromJson(*body)) {
        require(isPhoneCode(join->code));
        requireCleanName(join->name);
        requirePhoneRoundTrip(*join);
    }
    if (const auto job = PhoneJobRequest::fromJson(*body)) requirePhoneRoundTrip(*job);
    if (const auto scan = PhoneScanRequest::fromJson(*body)) {
        require(isPhoneScanCode(scan->code));
        requirePhoneRoundTrip(*scan);
    }
    if (const auto name = cleanPhoneName(*body)) requireCleanName(*name);
    require(!phoneJobFromCode(*body) || body->is_string());
}

// "name: value" lines; the first line of a name counts, names without regard to case.
void readHeaders(const QByteArray& bytes) {
    const QList<QByteArray> lines = bytes.split('\n');
    const auto lookup = [&lines](const QByteArray& name) -> std::optional<QString> {
        for (const QByteArray& line : lines) {
            const qsizetype colon = line.indexOf(':');
            if (colon < 0) continue;
            if (line.left(colon).trimmed().toLower() == name) return QString::fromLatin1(line.mid(colon + 1).trimmed());
        }
        return std::nullopt;
    };
    const auto headers = PhoneAuthHeaders::parse(lookup);
    if (!headers) return;
    require(headers->timeMs >= 0);
    require(isPhoneNonce(headers->nonce));
    require(isPhoneSignature(headers->signature));
    require(headers->principal.text() == lookup(kPhoneSessionHeader));
    const auto again = PhonePrincipal::parse(headers->principal.text());
    require(again.has_value() && *again == headers->principal);
}

void readQuery(const QByteArray& bytes) {
    if (const auto since = phoneDisplaySince(bytes)) {
        require(*since >= 0);
        require(phoneDisplaySince(QByteArray("since=") + QByteArray::number(*since)) == since);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = tavelko::fuzz::bytesOf(data, size);
    readBody(bytes);
    readHeaders(bytes);
    readQuery(bytes);
    return 0;
}
