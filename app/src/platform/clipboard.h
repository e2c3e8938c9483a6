#pragma once

#include <QString>

#include <optional>

namespace tavelko {

// The system clipboard, as plain text only.
class ClipboardPort {
public:
    virtual ~ClipboardPort() = default;
    // The clipboard's plain text; nothing when it is empty or holds no text.
    virtual std::optional<QString> text() = 0;
    virtual void setText(const QString& text) = 0;
};

// The desktop's clipboard through Qt; it needs a running QGuiApplication.
class SystemClipboard final : public ClipboardPort {
public:
    std::optional<QString> text() override;
    void setText(const QString& text) override;
};

}  // namespace tavelko
