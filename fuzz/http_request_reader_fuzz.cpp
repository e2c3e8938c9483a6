// Drives the HTTP request framing with arbitrary bytes, arriving in pieces of a size the
// input's first byte picks, under small limits so the caps are reached often.
#include "data/net/http_server.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

using namespace tavelko;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    HttpLimits limits;
    limits.maxHeaderBytes = 512;
    limits.maxBodyBytes = 2048;
    const qsizetype piece = 1 + data[0] % 97;
    const char* bytes = reinterpret_cast<const char*>(data + 1);
    const qsizetype total = static_cast<qsizetype>(size - 1);

    HttpRequestReader reader(limits);
    qsizetype pos = 0;
    qsizetype end = 0;
    while (true) {
        if (pos == end) {
            if (end >= total) break;
            end = std::min(total, end + piece);
        }
        const qsizetype used = reader.feed(bytes + pos, end - pos);
        if (used < 0 || used > end - pos) __builtin_trap();
        pos += used;
        if (auto framed = reader.take()) {
            const HttpRequest& r = framed->request;
            if (r.body.size() > limits.maxBodyBytes) __builtin_trap();
            if (r.declaredLength && (*r.declaredLength < 0 || *r.declaredLength > limits.maxBodyBytes)) __builtin_trap();
            if (r.target.size() > limits.maxHeaderBytes) __builtin_trap();
            (void)r.rawPath();
            (void)r.rawQuery();
            (void)r.query();
            (void)r.headerValue("x-zv-signature");
        } else if (used == 0 && pos < end) {
            // Nothing taken: only a refusal or a finished stream may stop the reader.
            if (!reader.refusal() && !reader.finished()) __builtin_trap();
            break;
        }
        if (reader.refusal()) {
            const int status = reader.refusal();
            if (status != 400 && status != 413 && status != 431) __builtin_trap();
            break;
        }
    }
    return 0;
}
