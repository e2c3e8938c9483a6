#pragma once

#include "platform/clipboard.h"

#include <optional>

namespace tavelko::test {

// A clipboard that tests fill and read.
class FakeClipboard final : public ClipboardPort {
public:
    std::optional<QString> text() override { return content; }
    void setText(const QString& text) override {
        content = text;
        ++writes;
    }

    std::optional<QString> content;
    int writes = 0;
};

}  // namespace tavelko::test
