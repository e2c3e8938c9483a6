#pragma once

#ifdef _WIN32

#include "platform/app_support_folder.h"

namespace tavelko {

// Windows: the roaming AppData folder joined with the company and product names of the
// executable's version block ("Tavelko\Tavelko"). Another company or product name in the
// block gives the app another data folder.
class RoamingAppSupportFolder final : public AppSupportFolder {
public:
    QString path() const override;
};

}  // namespace tavelko

#endif  // _WIN32
