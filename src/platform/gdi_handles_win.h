/*
 * Ties GDI resources to C++ scopes. GdiObjectTraits tells UniqueHandle how to free created
 * objects, while device contexts, selections and text settings have classes whose destructors undo
 * what the constructors did. Order of declaration matters: a scope on a DC is declared after the
 * DC and after the object it selects, so that it is unwound before either of them goes.
 */
#pragma once

#include <windows.h>

#include "platform/unique_handle.h"

namespace vokabix {

// One template serves these handle types because DeleteObject takes them all. Null is also what
// the creating functions return on failure.
template <typename GdiHandle>
struct GdiObjectTraits {
    using Handle = GdiHandle;
    static Handle Invalid() noexcept { return nullptr; }
    static void Close(Handle h) noexcept { ::DeleteObject(h); }
};

using UniqueFont = UniqueHandle<GdiObjectTraits<HFONT>>;
using UniqueBrush = UniqueHandle<GdiObjectTraits<HBRUSH>>;
using UniquePen = UniqueHandle<GdiObjectTraits<HPEN>>;
using UniqueBitmap = UniqueHandle<GdiObjectTraits<HBITMAP>>;
using UniqueRegion = UniqueHandle<GdiObjectTraits<HRGN>>;

// A DC from GetDC, released against the window it came from.
class WindowDc {
public:
    // A null window gives the DC of the whole screen, and the same null then releases it.
    explicit WindowDc(HWND window) noexcept : window_(window), dc_(::GetDC(window)) {}
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;
    ~WindowDc() {
        if (dc_ != nullptr) {
            ::ReleaseDC(window_, dc_);
        }
    }

    HDC get() const noexcept { return dc_; }
    explicit operator bool() const noexcept { return dc_ != nullptr; }

private:
    HWND window_;
    HDC dc_;
};

// A memory DC compatible with another one.
class MemoryDc {
public:
    // A new memory DC holds a bitmap of one pixel, so a bitmap of the wanted size has to be
    // selected before drawing. It is created rather than borrowed, hence DeleteDC and not
    // ReleaseDC.
    explicit MemoryDc(HDC compatibleWith) noexcept : dc_(::CreateCompatibleDC(compatibleWith)) {}
    MemoryDc(const MemoryDc&) = delete;
    MemoryDc& operator=(const MemoryDc&) = delete;
    ~MemoryDc() {
        if (dc_ != nullptr) {
            ::DeleteDC(dc_);
        }
    }

    HDC get() const noexcept { return dc_; }
    explicit operator bool() const noexcept { return dc_ != nullptr; }

private:
    HDC dc_;
};

// Puts the old object back, so that a DC never ends up holding a deleted one.
class SelectObjectScope {
public:
    SelectObjectScope(HDC dc, HGDIOBJ object) noexcept
        : dc_(dc), old_(::SelectObject(dc, object)) {}
    SelectObjectScope(const SelectObjectScope&) = delete;
    SelectObjectScope& operator=(const SelectObjectScope&) = delete;
    ~SelectObjectScope() {
        // A failed selection returns null, or HGDI_ERROR for a region; there is then nothing to
        // put back.
        if (old_ != nullptr && old_ != HGDI_ERROR) {
            ::SelectObject(dc_, old_);
        }
    }

private:
    HDC dc_;
    HGDIOBJ old_;
};

// Restores the text colour and background mode that drawing code changed.
class TextLookScope {
public:
    // Each setter returns the value it replaces, so one call both applies the new look and saves
    // the old one.
    TextLookScope(HDC dc, COLORREF textColor, int backgroundMode) noexcept
        : dc_(dc),
          oldColor_(::SetTextColor(dc, textColor)),
          oldMode_(::SetBkMode(dc, backgroundMode)) {}
    TextLookScope(const TextLookScope&) = delete;
    TextLookScope& operator=(const TextLookScope&) = delete;
    ~TextLookScope() {
        ::SetTextColor(dc_, oldColor_);
        ::SetBkMode(dc_, oldMode_);
    }

private:
    HDC dc_;
    COLORREF oldColor_;
    int oldMode_;
};

}  // namespace vokabix
