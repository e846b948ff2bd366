#pragma once

#include <oleauto.h>
#include <windows.h>

#include "platform/unique_handle.h"

namespace vokabix {

struct BstrTraits {
    using Handle = BSTR;
    static Handle Invalid() noexcept { return nullptr; }
    static void Close(Handle h) noexcept { ::SysFreeString(h); }
};

struct SafeArrayTraits {
    using Handle = SAFEARRAY*;
    static Handle Invalid() noexcept { return nullptr; }
    static void Close(Handle h) noexcept { ::SafeArrayDestroy(h); }
};

using UniqueBstr = UniqueHandle<BstrTraits>;
using UniqueSafeArray = UniqueHandle<SafeArrayTraits>;

// COM initialised on this thread for as long as the object lives, when it succeeded.
class ComApartment {
public:
    explicit ComApartment(DWORD model) noexcept : result_(::CoInitializeEx(nullptr, model)) {}
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;
    ~ComApartment() {
        if (SUCCEEDED(result_)) {
            ::CoUninitialize();
        }
    }
    HRESULT Result() const noexcept { return result_; }

private:
    HRESULT result_;
};

}  // namespace vokabix
