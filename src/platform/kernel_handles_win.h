/*
 * Describes to UniqueHandle how several kinds of Windows handle mark the absence of a handle and
 * how they are given back. Each empty value equals what the creating function returns on failure,
 * so the two cannot be told apart and need no separate test.
 */
#pragma once

#include <windows.h>

#include "platform/unique_handle.h"

namespace vokabix {

struct KernelHandleTraits {
    using Handle = HANDLE;
    static Handle Invalid() noexcept { return nullptr; }
    static void Close(Handle h) noexcept { ::CloseHandle(h); }
};

// CreateFileW reports failure with INVALID_HANDLE_VALUE, not null.
struct FileHandleTraits {
    using Handle = HANDLE;
    static Handle Invalid() noexcept { return INVALID_HANDLE_VALUE; }
    static void Close(Handle h) noexcept { ::CloseHandle(h); }
};

// The handle is the start address of the view, and UnmapViewOfFile needs exactly that address.
struct MapViewTraits {
    using Handle = const void*;
    static Handle Invalid() noexcept { return nullptr; }
    static void Close(Handle h) noexcept { ::UnmapViewOfFile(h); }
};

// Search handles from FindFirstFileW fail like files do, but CloseHandle is not the call that ends
// them.
struct FindHandleTraits {
    using Handle = HANDLE;
    static Handle Invalid() noexcept { return INVALID_HANDLE_VALUE; }
    static void Close(Handle h) noexcept { ::FindClose(h); }
};

// For modules from LoadLibraryW. A handle from GetModuleHandleW carries no reference of its own
// and must not be put in here.
struct ModuleTraits {
    using Handle = HMODULE;
    static Handle Invalid() noexcept { return nullptr; }
    static void Close(Handle h) noexcept { ::FreeLibrary(h); }
};

using UniqueKernelHandle = UniqueHandle<KernelHandleTraits>;
using UniqueMutex = UniqueHandle<KernelHandleTraits>;
using UniqueFileMapping = UniqueHandle<KernelHandleTraits>;
using UniqueFile = UniqueHandle<FileHandleTraits>;
using UniqueMapView = UniqueHandle<MapViewTraits>;
using UniqueFind = UniqueHandle<FindHandleTraits>;
using UniqueModule = UniqueHandle<ModuleTraits>;

}  // namespace vokabix
