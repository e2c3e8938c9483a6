#pragma once

#include <QString>

namespace tavelko {

// The per-user folder that holds the database file and the secure-storage file.
class AppSupportFolder {
public:
    virtual ~AppSupportFolder() = default;
    // Absolute path, or empty when the system gives none.
    virtual QString path() const = 0;
};

// Linux: the XDG data folder joined with "Tavelko/Tavelko".
class XdgAppSupportFolder final : public AppSupportFolder {
public:
    QString path() const override;
};

}  // namespace tavelko
