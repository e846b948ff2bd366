#include "tooltip/tip_picture_win.h"

#include <algorithm>
#include <span>

#include "tooltip/study_mark_win.h"

namespace vokabix {
namespace {

constexpr COLORREF kTextColor = RGB(0, 0, 0);
constexpr COLORREF kLinkColor = RGB(0, 0, 204);
constexpr int kCornerEllipse = 11;

// USER handles carry 32 significant bits and are sign-extended on 64-bit Windows.
HICON IconFromHandle(std::uint32_t handle) {
    return reinterpret_cast<HICON>(static_cast<INT_PTR>(static_cast<std::int32_t>(handle)));
}

// The fill spans the body; the pointer takes the colour of the body's edge it stands on.
void FillOutline(const TipFrame& frame, const TipLook& look, std::span<std::uint32_t> pixels,
                 int width) {
    const TipRect& body = frame.body;
    // The gradient is made for the body alone and then copied through the outline test, so its
    // middle colour falls on the middle of the body, not of body and pointer together.
    std::vector<std::uint32_t> fill(static_cast<std::size_t>(body.Width()) * body.Height());
    FillBackground(look.fill, {fill, body.Width(), body.Height()});
    // A pointer below the body ends lower than body.bottom and so extends the rows to visit; with
    // the pointer above, body.bottom is the larger value.
    const int outlineBottom = std::max(body.bottom, frame.pointer[0].y);
    const TipRect inner = InnerBody(frame);
    for (int y = 0; y < outlineBottom; ++y) {
        // Rows outside the body take its nearest row. With body.top 20 and a height of 50, y 5
        // uses row 0 and y 75 uses row 49, which gives the pointer the colour of the edge it
        // joins.
        const int row = std::clamp(y - body.top, 0, body.Height() - 1);
        for (int x = 0; x < body.right; ++x) {
            if (Contains(inner, x, y) || InsideOutline(frame, look.balloon, x, y)) {
                pixels[static_cast<std::size_t>(y) * width + x] =
                    fill[static_cast<std::size_t>(row) * body.Width() + (x - body.left)];
            }
        }
    }
}

}  // namespace

BITMAPINFO TopDownDibInfo(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    // A negative height makes the top row the first in memory. With a positive one, y * width + x
    // would address the picture upside down.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

UniqueBitmap TopDownDib(int width, int height, std::uint32_t*& bits) {
    const BITMAPINFO info = TopDownDibInfo(width, height);
    void* pixels = nullptr;
    UniqueBitmap bitmap(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0));
    // The pixels belong to the bitmap, so bits is valid only as long as the returned handle lives.
    bits = bitmap ? static_cast<std::uint32_t*>(pixels) : nullptr;
    return bitmap;
}

UniqueRegion OutlineRegion(const TipFrame& frame, bool balloon) {
    const TipRect& body = frame.body;
    // Without the balloon shape the pointer plays no part, and the region is the body's rectangle.
    if (!balloon) {
        return UniqueRegion(::CreateRectRgn(body.left, body.top, body.right, body.bottom));
    }
    // The round rectangle's region leaves out its last column and row.
    UniqueRegion outline(::CreateRoundRectRgn(body.left, body.top, body.right + 1, body.bottom + 1,
                                              kCornerEllipse, kCornerEllipse));
    const POINT corners[3] = {{frame.pointer[0].x, frame.pointer[0].y},
                              {frame.pointer[1].x, frame.pointer[1].y},
                              {frame.pointer[2].x, frame.pointer[2].y}};
    const UniqueRegion pointer(::CreatePolygonRgn(corners, 3, WINDING));
    // If the pointer's region could not be made, the body alone is returned; if the body's could
    // not, the result is null and callers must check it.
    if (outline && pointer) {
        ::CombineRgn(outline.get(), outline.get(), pointer.get(), RGN_OR);
    }
    return outline;
}

bool TipPicture::Compose(std::vector<std::uint32_t> background, const TipFrame& frame,
                         const TipLook& look, const TipLayout& layout, GdiFontMetrics& fonts) {
    width_ = frame.window.Width();
    height_ = frame.window.Height();
    // Stored before anything is drawn, because DrawContent takes the content's origin from frame_
    // and not from a parameter.
    frame_ = frame;
    look_ = look;
    background_ = std::move(background);
    std::uint32_t* bits = nullptr;
    bitmap_ = TopDownDib(width_, height_, bits);
    // The copy and the shadow index the pixels by width and height, so a background of another
    // size is refused here. Clear then leaves an empty picture, for which Paint does nothing.
    if (!bitmap_ || background_.size() != static_cast<std::size_t>(width_) * height_) {
        Clear();
        return false;
    }
    const std::span<std::uint32_t> pixels(bits, background_.size());
    std::copy(background_.begin(), background_.end(), pixels.begin());
    // DrawShadow skips the pixels inside the outline and FillOutline writes just those, so the
    // fill is not darkened. The border and the content come later because they lie on top of the
    // fill.
    DrawShadow(look.shadow, frame, look.balloon, {pixels, width_, height_});
    FillOutline(frame, look, pixels, width_);

    const MemoryDc dc(nullptr);
    // GDI allows a bitmap in one device context at a time, and Paint selects this same bitmap
    // again. Being declared after dc, this scope ends before dc does.
    const SelectObjectScope selected(dc.get(), bitmap_.get());
    const UniqueRegion outline = OutlineRegion(frame, look.balloon);
    const UniqueBrush border(::CreateSolidBrush(look.borderColor));
    if (outline && border) {
        ::FrameRgn(dc.get(), outline.get(), border.get(), look.borderWidth, look.borderHeight);
    }
    DrawContent(dc.get(), layout, fonts);
    ::GdiFlush();
    // The layout's boxes count from the content's corner and mouse points from the window's. The
    // copies are shifted once here so that LinkAt can compare directly.
    links_.clear();
    for (const TextBox& box : layout.texts) {
        if (!box.href.empty()) {
            links_.push_back(box);
            links_.back().rect.x += frame.content.left;
            links_.back().rect.y += frame.content.top;
        }
    }
    return true;
}

std::optional<std::u16string> TipPicture::LinkAt(POINT point) const {
    for (const TextBox& link : links_) {
        const LayoutRect& r = link.rect;
        // The right and bottom edges are outside: a link at x 10 with width 40 covers 10 to 49, so
        // boxes that touch do not both match.
        if (point.x >= r.x && point.x < r.x + r.width && point.y >= r.y &&
            point.y < r.y + r.height) {
            return link.href;
        }
    }
    return std::nullopt;
}

void TipPicture::DrawContent(HDC dc, const TipLayout& layout, GdiFontMetrics& fonts) const {
    const int left = frame_.content.left;
    const int top = frame_.content.top;
    const TextLookScope textLook(dc, kTextColor, TRANSPARENT);
    // On the baseline, so that pieces in a fallback face line up with the rest.
    const UINT alignment = ::SetTextAlign(dc, TA_BASELINE | TA_LEFT);
    for (const TextBox& box : layout.texts) {
        ::SetTextColor(dc, box.href.empty() ? kTextColor : kLinkColor);
        int x = left + box.rect.x;
        const int baseline = top + box.rect.y + fonts.Extent(box.font).ascent;
        for (const FontRun& run : fonts.Runs(box.font, box.text)) {
            const SelectObjectScope selected(dc, run.font);
            ::ExtTextOutW(dc, x, baseline, 0, nullptr,
                          reinterpret_cast<const wchar_t*>(box.text.data() + run.begin),
                          static_cast<UINT>(run.length), nullptr);
            x += run.width;
        }
    }
    ::SetTextAlign(dc, alignment);
    for (const IconBox& icon : layout.icons) {
        if (icon.handle != 0) {
            ::DrawIconEx(dc, left + icon.rect.x, top + icon.rect.y, IconFromHandle(icon.handle),
                         icon.rect.width, icon.rect.height, 0, nullptr, DI_NORMAL);
        }
    }
}

void TipPicture::Paint(HDC target) const {
    // Nothing has been composed yet, or Clear has dropped the bitmap.
    if (!bitmap_) {
        return;
    }
    const MemoryDc dc(target);
    const SelectObjectScope selected(dc.get(), bitmap_.get());
    ::BitBlt(target, 0, 0, width_, height_, dc.get(), 0, 0, SRCCOPY);
}

void TipPicture::AddStudyMark(const TipRect& box, TipColor color) {
    if (!bitmap_) {
        return;
    }
    const MemoryDc dc(nullptr);
    const SelectObjectScope selected(dc.get(), bitmap_.get());
    DrawStudyMark(dc.get(), box, color);
    ::GdiFlush();
}

UniqueRegion WindowRegion(const TipFrame& frame, bool balloon, const TipShadow& shadow) {
    UniqueRegion region = OutlineRegion(frame, balloon);
    if (!region || (shadow.offsetX == 0 && shadow.offsetY == 0)) {
        return region;
    }
    const UniqueRegion moved = OutlineRegion(frame, balloon);
    if (moved) {
        ::OffsetRgn(moved.get(), shadow.offsetX, shadow.offsetY);
        ::CombineRgn(region.get(), region.get(), moved.get(), RGN_OR);
    }
    return region;
}

TipOutline OutlineOf(const TipFrame& frame, const TipLook& look) {
    return {frame.body, frame.pointer, look.balloon, look.shadow.offsetX, look.shadow.offsetY};
}

UniqueRegion TipPicture::Region() const {
    return WindowRegion(frame_, look_.balloon, look_.shadow);
}

// The frame and the look are kept, so Region still describes the last composed tip after this.
void TipPicture::Clear() {
    bitmap_.reset();
    background_.clear();
    links_.clear();
    width_ = height_ = 0;
}

}  // namespace vokabix
