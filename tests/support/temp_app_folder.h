#pragma once

#include "platform/app_support_folder.h"

#include <QTemporaryDir>

#include <memory>

namespace tavelko::test {

// A throw-away application-support folder; removed with the object.
class TempAppFolder : public AppSupportFolder {
public:
    TempAppFolder() { dir_.setAutoRemove(true); }
    QString path() const override { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }
    bool isValid() const { return dir_.isValid(); }

private:
    QTemporaryDir dir_;
};

}  // namespace tavelko::test
