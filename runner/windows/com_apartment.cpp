/*
 * Pairs CoInitializeEx with CoUninitialize through the stored result; both must run on the same
 * thread.
 */
#include "windows/com_apartment.h"

#ifdef _WIN32

#include <objbase.h>

namespace tavelko::win32 {

ComApartment::ComApartment() : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}

ComApartment::~ComApartment() {
    if (result_ == S_OK || result_ == S_FALSE) CoUninitialize();
}

}  // namespace tavelko::win32

#endif  // _WIN32
