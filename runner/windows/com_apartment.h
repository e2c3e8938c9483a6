#pragma once

#ifdef _WIN32

#include <windows.h>

namespace tavelko::win32 {

// COM for the calling thread as a single-threaded apartment, for as long as the object
// lives. It is uninitialised on destruction only when this object's initialisation counted
// (S_OK, or S_FALSE when the thread already was such an apartment): after any failure
// (RPC_E_CHANGED_MODE: the thread is already a multi-threaded apartment) an uninitialise
// would end an apartment that someone else owns.
class ComApartment {
public:
    ComApartment();
    ~ComApartment();
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

    HRESULT result() const { return result_; }

private:
    HRESULT result_;
};

}  // namespace tavelko::win32

#endif  // _WIN32
