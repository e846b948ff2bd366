/*
 * Gives windows, icons, menus and hooks a single owner each, by telling UniqueHandle which value
 * means "empty" and which system call ends the handle. The call runs when the owner is destroyed,
 * reset or assigned over.
 */
#pragma once

#include <windows.h>

#include "platform/unique_handle.h"

namespace vokabix {

struct WindowTraits {
    using Handle = HWND;
    static Handle Invalid() noexcept { return nullptr; }
    // DestroyWindow works only on the thread that created the window, so the owner has to be
    // emptied there.
    static void Close(Handle h) noexcept { ::DestroyWindow(h); }
};

struct IconTraits {
    using Handle = HICON;
    static Handle Invalid() noexcept { return nullptr; }
    static void Close(Handle h) noexcept { ::DestroyIcon(h); }
};

struct MenuTraits {
    using Handle = HMENU;
    static Handle Invalid() noexcept { return nullptr; }
    static void Close(Handle h) noexcept { ::DestroyMenu(h); }
};

struct HookTraits {
    using Handle = HHOOK;
    static Handle Invalid() noexcept { return nullptr; }
    static void Close(Handle h) noexcept { ::UnhookWindowsHookEx(h); }
};

using UniqueWindow = UniqueHandle<WindowTraits>;
using UniqueIcon = UniqueHandle<IconTraits>;
using UniqueMenu = UniqueHandle<MenuTraits>;
using UniqueHook = UniqueHandle<HookTraits>;

}  // namespace vokabix
