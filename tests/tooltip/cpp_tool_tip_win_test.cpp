#include "tooltip/cpp_tool_tip_win.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "diagnostics/recording_log.h"
#include "platform/gdi_handles_win.h"
#include "platform/user_handles_win.h"
#include "settings/settings.h"
#include "tooltip/cursor_image_win.h"
#include "tooltip/keep_clear_band.h"
#include "tooltip/study_mark.h"
#include "tooltip/tip_look.h"

namespace vokabix {
namespace {

// The translation row with the system's information icon, as the presentation builds it.
std::u16string Translation() {
    // Windows keeps user handles within 32 significant bits, so the cast loses nothing even in a
    // 64-bit build. The icon is a shared system one and must not be destroyed.
    const auto icon = static_cast<std::uint32_t>(
        reinterpret_cast<std::uintptr_t>(::LoadIconW(nullptr, IDI_INFORMATION)));
    // The markup carries the handle in decimal; the digits are ASCII, so copying them character by
    // character widens them correctly.
    const std::string handle = std::to_string(icon);
    return u"<table><tr><td><span class=word><b>turn</b></span><br=3><span class=value>\u2022 "
           u"вращать\r\n\u2022 поворачивать</span></td><td width=7></td><td align=center><icon "
           u"handle=" +
           std::u16string(handle.begin(), handle.end()) +
           u" width=16 height=16><br><span class=count>1/3</span></td></tr></table>";
}

// Handles the messages of this thread's windows for at least the given time. Queued messages are
// handled at least once, even for 0.
void Pump(DWORD milliseconds) {
    const DWORD start = ::GetTickCount();
    do {
        MSG message;
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
        ::Sleep(10);
    } while (::GetTickCount() - start < milliseconds);
}

// The null window stands for the whole screen, so x and y are screen coordinates. The colour comes
// back as 0x00BBGGRR, with red in the lowest byte.
TipColor ScreenPixel(int x, int y) {
    const WindowDc screen(nullptr);
    return ::GetPixel(screen.get(), x, y);
}

// Gives the largest difference of a single channel, not the sum: 0xE1FFFF against 0xE0FAFF differs
// by 1, 5 and 0 and gives 5.
int ChannelDistance(TipColor a, TipColor b) {
    int worst = 0;
    for (int shift : {0, 8, 16}) {
        worst = std::max(worst, std::abs(static_cast<int>((a >> shift) & 0xFF) -
                                         static_cast<int>((b >> shift) & 0xFF)));
    }
    return worst;
}

std::filesystem::path ArtifactFolder() {
    const char* configured = std::getenv("VOKABIX_ARTIFACTS");
    // The default folder is relative to the working directory of the test run. An existing folder
    // is kept, and files of the same name in it are overwritten.
    std::filesystem::path folder = configured ? configured : "tooltip-screens";
    std::filesystem::create_directories(folder);
    return folder;
}

// The screen around the window as a 32-bit BMP, for a person to look at.
void SaveScreenshot(const RECT& window, const std::filesystem::path& path) {
    const int margin = 10;
    const int width = window.right - window.left + 2 * margin;
    const int height = window.bottom - window.top + 2 * margin;
    const WindowDc screen(nullptr);
    // Set by TopDownDib to the pixels of the bitmap, so it may be used only while the bitmap
    // lives.
    std::uint32_t* bits = nullptr;
    const UniqueBitmap bitmap = TopDownDib(width, height, bits);
    // ASSERT_TRUE returns from this function alone and needs it to return void; the calling test
    // goes on.
    ASSERT_TRUE(bitmap);
    {
        // The bitmap is deselected at the end of this block, before its pixels are touched. GDI
        // may queue drawing, so the flush is needed for the copy to have reached the memory that
        // is read directly below.
        const MemoryDc dc(screen.get());
        const SelectObjectScope selected(dc.get(), bitmap.get());
        ::BitBlt(dc.get(), 0, 0, width, height, screen.get(), window.left - margin,
                 window.top - margin, SRCCOPY);
        ::GdiFlush();
    }
    // Opaque everywhere: viewers honour the alpha byte once any pixel sets it, as icons do.
    std::for_each(bits, bits + static_cast<std::size_t>(width) * height,
                  [](std::uint32_t& pixel) { pixel |= 0xFF000000u; });
    // At 4 bytes a pixel, rows already end on the 4-byte boundary that BMP asks for, so there is
    // no padding to count.
    const DWORD size = static_cast<DWORD>(width) * height * 4;
    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42;
    BITMAPINFOHEADER info{};
    info.biSize = sizeof(info);
    info.biWidth = width;
    // A negative height declares the rows as top-down, the order they have in memory; a positive
    // one would show the picture upside down.
    info.biHeight = -height;
    info.biPlanes = 1;
    info.biBitCount = 32;
    info.biCompression = BI_RGB;
    // Uncompressed 32-bit pixels need no colour table, so they start right after the headers: 14 +
    // 40 = 54 bytes.
    file.bfOffBits = sizeof(file) + sizeof(info);
    file.bfSize = file.bfOffBits + size;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof(file));
    out.write(reinterpret_cast<const char*>(&info), sizeof(info));
    out.write(reinterpret_cast<const char*>(bits), size);
}

// A white window under the tips, so that the shadow has something to darken and the
// screenshots a plain page to sit on.
UniqueWindow CreateBackdrop() {
    // Several suites create a backdrop, but registering the same class name twice fails. The
    // static runs the registration once and keeps the atom for later calls.
    static const ATOM kClass = [] {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = ::DefWindowProcW;
        windowClass.hInstance = ::GetModuleHandleW(nullptr);
        windowClass.hbrBackground = static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
        windowClass.lpszClassName = L"VokabixTestBackdrop";
        return ::RegisterClassW(&windowClass);
    }();
    UniqueWindow backdrop(
        ::CreateWindowExW(WS_EX_TOOLWINDOW, MAKEINTATOM(kClass), L"", WS_POPUP | WS_VISIBLE, 0, 0,
                          ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN), nullptr,
                          nullptr, ::GetModuleHandleW(nullptr), nullptr));
    // Gives the window time to paint itself white before a test reads pixels from it.
    Pump(100);
    return backdrop;
}

class CPPToolTipTest : public testing::Test {
protected:
    CPPToolTipTest() {
        // The window is created before the look is applied to it. Later changes to settings_ reach
        // the tip only when a test calls ApplyTooltipLook again before ShowAt.
        tip_.CreateTip(nullptr, true);
        tip_.SetTipDelay(kTipDelayAutoHide, 0);
        ApplyTooltipLook(settings_, tip_);
    }

    // The line read at (x, y) is 20 pixels tall and spans the screen.
    RECT ShowAt(int x, int y, std::u16string_view markup = Translation()) {
        // The anchor and the line to keep free are passed separately: for y = 300 the line covers
        // rows 290 to 309. Pumping lets the tip paint before a caller reads the screen. The
        // rectangle returned is in screen coordinates and includes the shadow.
        tip_.ShowTipAt({x, y}, markup, KeepClearAt(x, y));
        Pump(50);
        RECT rect{};
        ::GetWindowRect(tip_.Handle(), &rect);
        return rect;
    }

    static TipKeepClear KeepClearAt(int x, int y) {
        return {{x, y}, TipRect{0, y - 10, ::GetSystemMetrics(SM_CXSCREEN), y + 10}};
    }

    // The rows the tip shown by ShowAt must leave free, the cursor's image included.
    static TipRect BandAt(int x, int y) {
        // The result depends on the cursor at the moment of the call, so it is computed next to
        // the showing it is compared with.
        return KeepClearBand(KeepClearAt(x, y), CurrentCursorImage(), 96);
    }

    std::u16string WindowText() const {
        // The length leaves out the terminating null, which GetWindowTextW needs room for. The
        // call returns the count without it, and the resize cuts the string back to that.
        std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(tip_.Handle())) + 1,
                          L'\0');
        text.resize(static_cast<std::size_t>(
            ::GetWindowTextW(tip_.Handle(), text.data(), static_cast<int>(text.size()))));
        // wchar_t and char16_t are both 16 bits wide on Windows, so this copies unit by unit.
        return {text.begin(), text.end()};
    }

    // One for the whole suite: Wine takes seconds to take a screen-sized window down.
    static void SetUpTestSuite() { backdrop_ = CreateBackdrop(); }
    static void TearDownTestSuite() { backdrop_.reset(); }

    static inline UniqueWindow backdrop_;
    Settings settings_;
    RecordingLog log_;
    CPPToolTip tip_{log_};
};

// The arrow, whose point is its top left corner, draws on some 12 x 19 pixels of its
// 32 x 32 picture at 100 %.
TEST_F(CPPToolTipTest, CursorImageIsThePartOfThePictureThatDraws) {
    ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
    const CursorImage image = CurrentCursorImage();
    EXPECT_GT(image.width, 4);
    EXPECT_GT(image.height, 8);
    // Being lower than the system's cursor height shows that the blank rows of the picture were
    // cut off.
    EXPECT_LT(image.height, ::GetSystemMetrics(SM_CYCURSOR)) << image.width << "x" << image.height;
    EXPECT_GE(image.hotspotX, 0);
    EXPECT_GE(image.hotspotY, 0);
    // The hot spot is measured within the cut picture, so it has to lie inside its height.
    EXPECT_LT(image.hotspotY, image.height);
}

// The arrow's point is its corner, the I-beam's its middle: the cache follows the cursor
// the system shows and answers as a fresh read would.
TEST_F(CPPToolTipTest, CursorImageCacheFollowsTheCursorShown) {
    CursorImageCache cache;
    for (const LPCWSTR name : {IDC_ARROW, IDC_IBEAM, IDC_IBEAM, IDC_ARROW}) {
        ::SetCursor(::LoadCursorW(nullptr, name));
        const CursorImage fresh = CurrentCursorImage();
        const CursorImage cached = cache.Current();
        EXPECT_EQ(cached.width, fresh.width);
        EXPECT_EQ(cached.height, fresh.height);
        EXPECT_EQ(cached.hotspotX, fresh.hotspotX);
        EXPECT_EQ(cached.hotspotY, fresh.hotspotY);
    }
    ::SetCursor(::LoadCursorW(nullptr, IDC_IBEAM));
    const CursorImage beam = cache.Current();
    ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
    EXPECT_NE(cache.Current().hotspotY, beam.hotspotY);
}

TEST_F(CPPToolTipTest, IsATopMostToolWindowOfItsOwnClass) {
    ASSERT_TRUE(tip_.Exists());
    wchar_t name[64] = {};
    ::GetClassNameW(tip_.Handle(), name, 64);
    EXPECT_STREQ(name, L"CPPToolTip");
    const LONG_PTR exStyle = ::GetWindowLongPtrW(tip_.Handle(), GWL_EXSTYLE);
    EXPECT_TRUE(exStyle & WS_EX_TOPMOST);
    EXPECT_TRUE(exStyle & WS_EX_TOOLWINDOW);
    // Creating the tip and applying a look must not show it yet.
    EXPECT_FALSE(::IsWindowVisible(tip_.Handle()));
}

TEST_F(CPPToolTipTest, ShowsThePlainTextAsWindowTextAndHidesAtOnce) {
    ShowAt(300, 300);
    EXPECT_TRUE(::IsWindowVisible(tip_.Handle()));
    // The icon and the spacer cell leave no characters, and a line break tag becomes \r\n whatever
    // its height, so <br=3> reads the same as <br>.
    EXPECT_EQ(WindowText(), u"turn\r\n\u2022 вращать\r\n\u2022 поворачивать\r\n1/3");
    tip_.HideTip();
    // There is no pumping in between: HideTip must have hidden the window by the time it returns.
    EXPECT_FALSE(::IsWindowVisible(tip_.Handle()));
}

// One side of the anchor to open on. The width depends on the text and fonts, so at most one
// vertical edge can be stated; the other is kAny.
struct DirectionCase {
    const char* name;
    std::int32_t toolTipDirection;
    std::int32_t balloon;
    bool above;
    // Where the anchor's column (400) lies on the window.
    int expectedLeft;  // INT32_MIN: not checked
    int expectedRight;
};

// gtest finds this by argument lookup and prints the name instead of the raw bytes of the struct.
void PrintTo(const DirectionCase& c, std::ostream* out) {
    *out << c.name;
}

constexpr int kAny = INT32_MIN;

class Directions : public CPPToolTipTest, public testing::WithParamInterface<DirectionCase> {};

// Above the band the window, shadow included, ends on its top row; below it starts on the
// row after it.
TEST_P(Directions, OpenOnTheAskedSideOfTheLineRead) {
    const DirectionCase& c = GetParam();
    settings_.ToolTipDirection = c.toolTipDirection;
    settings_.ToolTipBalloon = c.balloon;
    // The window includes its shadow, so without one its edges are those of the tip itself and can
    // be compared exactly.
    settings_.ToolTipShadow = 0;
    ApplyTooltipLook(settings_, tip_);
    const RECT rect = ShowAt(400, 300);
    const TipRect band = BandAt(400, 300);
    if (c.expectedLeft != kAny) {
        EXPECT_EQ(rect.left, c.expectedLeft);
    }
    if (c.expectedRight != kAny) {
        EXPECT_EQ(rect.right, c.expectedRight);
    }
    if (c.above) {
        // The bottom of a RECT is exclusive: equal values mean that the last row of the tip lies
        // just above the band and none is shared.
        EXPECT_EQ(rect.bottom, band.top);
    } else {
        EXPECT_EQ(rect.top, band.bottom);
    }
    EXPECT_EQ(WindowText().substr(0, 4), u"turn");
}

// Directions 0 to 3 are above left, above right, below left and below right. A plain tip has its
// edge at the anchor's column 400; a balloon reaches 16 pixels past it, to 384 or 416, so that its
// point meets the anchor.
const DirectionCase kDirections[] = {
    {"AboveLeft", 0, 0, true, kAny, 400},
    {"AboveRight", 1, 0, true, 400, kAny},
    {"BelowLeft", 2, 0, false, kAny, 400},
    {"BelowRight", 3, 0, false, 400, kAny},
    {"BalloonBelowRightPointsAtTheAnchor", 3, 1, false, 384, kAny},
    {"BalloonAboveLeftPointsAtTheAnchor", 0, 1, true, kAny, 416},
};
INSTANTIATE_TEST_SUITE_P(All, Directions, testing::ValuesIn(kDirections));

TEST_F(CPPToolTipTest, StaysOnTheMonitorNearItsEdges) {
    settings_.ToolTipDirection = 3;
    ApplyTooltipLook(settings_, tip_);
    const RECT screen{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    // Below right of this anchor there are 3 pixels left each way, so the tip has to be moved to
    // fit.
    const RECT rect = ShowAt(screen.right - 3, screen.bottom - 3);
    EXPECT_GE(rect.left, screen.left);
    EXPECT_GE(rect.top, screen.top);
    EXPECT_LE(rect.right, screen.right);
    EXPECT_LE(rect.bottom, screen.bottom);
}

TEST_F(CPPToolTipTest, LongTextWrapsToAReadableWidth) {
    std::u16string words;
    for (int i = 0; i < 400; ++i) {
        words += u"слово ";
    }
    const RECT rect = ShowAt(10, 10, u"<b>" + words + u"</b>");
    // The 2400 characters cannot fit on one line of 614 pixels. The height check shows that they
    // were wrapped and not cut to a single line.
    EXPECT_LE(rect.right - rect.left, 600 + 14);
    EXPECT_GT(rect.bottom - rect.top, 40);
}

// A tip for an article taller than the screen ends with a notice where it is cut; the
// window text still holds all of it.
TEST_F(CPPToolTipTest, LongArticleIsCutToTheRoomAndKeepsItsWholeText) {
    // Above the line at y = 500 there are fewer than 500 rows, far too few for some 300 lines. The
    // last line has a word of its own, so finding it in the window text proves that nothing was
    // dropped there.
    std::u16string lines;
    for (int i = 1; i <= 300; ++i) {
        lines += u"\u2022 строка статьи\r\n";
    }
    lines += u"\u2022 последняя";
    const RECT rect = ShowAt(300, 500, u"<b>take</b><br=3>" + lines);
    const TipRect band = BandAt(300, 500);
    EXPECT_GE(rect.top, 0);
    EXPECT_LE(rect.bottom, band.top);
    // The cut tip must still use the room it has, not shrink to a few lines.
    EXPECT_GT(rect.bottom - rect.top, 300);
    const std::u16string text = WindowText();
    EXPECT_EQ(text.substr(0, 4), u"take");
    EXPECT_NE(text.find(u"последняя"), std::u16string::npos);
    SaveScreenshot(rect, ArtifactFolder() / "cut-article.bmp");
}

struct LookCase {
    const char* scheme;
    std::int32_t colors;
    // Colours are 0x00BBGGRR as GetPixel returns them: 0xE1FFFF is full red and green with blue
    // 0xE1, a light yellow.
    TipColor border;
    TipColor topFill;  // the fill just inside the border at the top left
};

// Every scheme, shape and shadow is drawn and saved; border and fill are checked at pixels
// whose place follows from the frame: the left border at half the body's height, and the
// fill two pixels inside the top left corner of the body's straight part.
TEST_F(CPPToolTipTest, SchemesShapesAndShadowsDrawTheirColours) {
    const LookCase schemes[] = {
        {"standard", 0, 0x000000, 0xE1FFFF},
        {"silver", 1, 0xD0C0C0, 0xFFFFFF},
        {"gold", 2, 0x00CFFF, 0x94FFFF},
    };
    const std::filesystem::path folder = ArtifactFolder();
    for (const LookCase& scheme : schemes) {
        // With two shapes and three shadows for three schemes this draws and saves 18 pictures.
        for (std::int32_t balloon : {0, 1}) {
            for (std::int32_t shadow : {0, 1, 2}) {
                SCOPED_TRACE(std::string(scheme.scheme) + (balloon ? " balloon" : " rectangle") +
                             " shadow " + std::to_string(shadow));
                settings_.ToolTipColors = scheme.colors;
                settings_.ToolTipBalloon = balloon;
                settings_.ToolTipShadow = shadow;
                settings_.ToolTipDirection = 3;
                ApplyTooltipLook(settings_, tip_);
                const RECT rect = ShowAt(200, 200);
                // Either shadow adds 6 pixels to the window at the bottom, which are not part of
                // the body.
                const int shadowOffset = shadow == 0 ? 0 : 6;
                // A balloon opening below has its point above the body, taking 16 rows. For a
                // window from 220 to 300 with a shadow the body runs from 236 to 294, and its
                // border is read at row 265.
                const int bodyTop = rect.top + (balloon ? 16 : 0);
                const int bodyBottom = rect.bottom - shadowOffset;
                EXPECT_EQ(ScreenPixel(rect.left, (bodyTop + bodyBottom) / 2), scheme.border);
                // The border must match exactly, while the fill may be off by up to 8 in a
                // channel.
                EXPECT_LE(ChannelDistance(ScreenPixel(rect.left + 6, bodyTop + 2), scheme.topFill),
                          8);
                SaveScreenshot(rect, folder / (std::string(scheme.scheme) +
                                               (balloon ? "-balloon" : "-rectangle") + "-shadow" +
                                               std::to_string(shadow) + ".bmp"));
                tip_.HideTip();
            }
        }
    }
}

// A region is set only where the outline does not fill the window and the screen is not
// drawn in its corners: the balloon without a shadow.
TEST_F(CPPToolTipTest, OnlyTheBalloonWithoutAShadowHasARegion) {
    for (std::int32_t balloon : {0, 1}) {
        for (std::int32_t shadow : {0, 1}) {
            SCOPED_TRACE(std::string(balloon ? "balloon" : "rectangle") + " shadow " +
                         std::to_string(shadow));
            settings_.ToolTipBalloon = balloon;
            settings_.ToolTipShadow = shadow;
            settings_.ToolTipDirection = 3;
            ApplyTooltipLook(settings_, tip_);
            ShowAt(200, 200);
            const UniqueRegion region(::CreateRectRgn(0, 0, 0, 0));
            ASSERT_TRUE(region);
            const int kind = ::GetWindowRgn(tip_.Handle(), region.get());
            if (balloon == 1 && shadow == 0) {
                EXPECT_EQ(kind, COMPLEXREGION);
                EXPECT_FALSE(::PtInRegion(region.get(), 0, 16));
            } else {
                EXPECT_EQ(kind, ERROR);
            }
            tip_.HideTip();
        }
    }
}

// The mark sits in the room it adds, right of the text, in the corner nearest the line
// read, drawn in the border's colour; a tip without it is as wide as before and names no
// mark. The way to it crosses the tip's rows from that edge to the mark.
TEST_F(CPPToolTipTest, StudyMarkTakesItsOwnRoomInTheCornerNearestTheLine) {
    settings_.ToolTipColors = 1;
    settings_.ToolTipBalloon = 0;
    ApplyTooltipLook(settings_, tip_);
    const RECT plain = ShowAt(200, 200);
    EXPECT_FALSE(tip_.ShownStudyMark());
    tip_.HideTip();

    tip_.SetTipStudyMark(true);
    const TipColor border = 0xD0C0C0;
    // Above the line in the middle of the screen; below it at the top, with no room above.
    for (const int y : {300, 20}) {
        SCOPED_TRACE(y);
        const RECT marked = ShowAt(200, y);
        SaveScreenshot(marked, ArtifactFolder() / ("study-mark-" + std::to_string(y) + ".bmp"));
        ASSERT_TRUE(tip_.ShownStudyMark());
        const TipStudyMark mark = *tip_.ShownStudyMark();
        const bool below = marked.top > y;
        EXPECT_EQ(below, y == 20);
        EXPECT_EQ((marked.right - marked.left) - (plain.right - plain.left), StudyMarkRoom(96));
        EXPECT_EQ(mark.reach,
                  below ? (TipRect{marked.left, marked.top, marked.right, mark.mark.bottom})
                        : (TipRect{marked.left, mark.mark.top, marked.right, marked.bottom}));
        EXPECT_EQ(mark.mark.Width(), 13);
        EXPECT_LT(mark.reach.Height(), (marked.bottom - marked.top) / 2);
        // The content keeps its margin on the right: what the plain tip's content held
        // ends that far left of the plain tip's edge, and the mark starts beyond it.
        const int margin = marked.right - mark.mark.right;
        EXPECT_GT(mark.mark.left - marked.left, (plain.right - plain.left) - margin)
            << "right of where the text ends";
        const int middleY = (mark.mark.top + mark.mark.bottom) / 2;
        EXPECT_EQ(ScreenPixel(mark.mark.left, middleY), border);
        EXPECT_EQ(ScreenPixel((mark.mark.left + mark.mark.right) / 2, middleY), border)
            << "the plus";
        EXPECT_NE(ScreenPixel(mark.mark.left + 2, mark.mark.top + 2), border);
        tip_.HideTip();
        EXPECT_FALSE(tip_.ShownStudyMark());
    }

    tip_.SetTipStudyMark(false);
    const RECT again = ShowAt(200, 200);
    EXPECT_EQ(again.right - again.left, plain.right - plain.left);
    EXPECT_FALSE(tip_.ShownStudyMark());
    tip_.HideTip();
}

// The dictionary window's hints get no look of the user's: they are filled with the
// system's tip colour, so that their black text reads.
TEST_F(CPPToolTipTest, TipWithoutALookIsFilledAsTheSystemFillsTips) {
    CPPToolTip plain{log_};
    ASSERT_TRUE(plain.CreateTip(nullptr, false));
    plain.ShowTipAt({200, 200}, u"plain", KeepClearAt(200, 200));
    Pump(50);
    RECT rect{};
    ::GetWindowRect(plain.Handle(), &rect);
    EXPECT_LE(
        ChannelDistance(ScreenPixel(rect.left + 3, rect.top + 3), ::GetSysColor(COLOR_INFOBK)), 8);
    plain.HideTip();
}

TEST_F(CPPToolTipTest, ShadowDarkensTheScreenBesideTheBody) {
    settings_.ToolTipBalloon = 0;
    settings_.ToolTipShadow = 2;
    settings_.ToolTipDirection = 3;
    ApplyTooltipLook(settings_, tip_);
    // The backdrop repaints what the previous test's tips covered.
    Pump(200);
    const RECT rect = ShowAt(200, 200);
    const TipColor underShadow = ScreenPixel(rect.right - 2, (rect.top + rect.bottom) / 2);
    // The corners beside the shadow are no part of the tip.
    const TipColor besideShadow[] = {ScreenPixel(rect.right - 2, rect.top + 1),
                                     ScreenPixel(rect.left + 1, rect.bottom - 2)};
    tip_.HideTip();
    Pump(100);
    const TipColor bare = ScreenPixel(rect.right - 2, (rect.top + rect.bottom) / 2);
    EXPECT_EQ(bare, 0xFFFFFFu);
    EXPECT_LT(GetGValue(underShadow), 250);
    EXPECT_GT(GetGValue(underShadow), 100);
    for (const TipColor corner : besideShadow) {
        EXPECT_EQ(corner, 0xFFFFFFu);
    }
}

// After the longest article the tip can show, the next tip is a working one of the same
// kind, in the same place as before it (a tip that has covered the whole work area is
// replaced by a fresh window on hide: Wine treats such a pop-up as full-screen for good).
TEST_F(CPPToolTipTest, TipAfterTheLongestArticleIsShownAsBefore) {
    std::u16string article;
    for (int line = 0; line < 400; ++line) {
        article += u"a long line of an article that fills the screen, again and again\n";
    }
    const RECT before = ShowAt(300, 300, u"short");
    const RECT longest = ShowAt(300, 300, article);
    EXPECT_GT(longest.bottom - longest.top, before.bottom - before.top);
    tip_.HideTip();
    EXPECT_FALSE(::IsWindowVisible(tip_.Handle()));

    const RECT after = ShowAt(300, 300, u"short");
    EXPECT_TRUE(::EqualRect(&before, &after));
    EXPECT_TRUE(::IsWindowVisible(tip_.Handle()));
    EXPECT_EQ(WindowText(), u"short");
    wchar_t className[32] = {};
    ::GetClassNameW(tip_.Handle(), className, 32);
    EXPECT_STREQ(className, L"CPPToolTip");
    const auto exStyle = static_cast<DWORD>(::GetWindowLongPtrW(tip_.Handle(), GWL_EXSTYLE));
    EXPECT_EQ(exStyle & (WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE),
              static_cast<DWORD>(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE));
    tip_.HideTip();
}

// Answers the tip's text request like the dictionary window: markup naming the point for
// the upper half of the tool, nothing for the lower half, and the point moved 5 down.
LRESULT CALLBACK RequestAnsweringProcedure(HWND window, UINT message, WPARAM wParam,
                                           LPARAM lParam) {
    if (message == WM_NOTIFY) {
        // A notification's lParam points to a structure that begins with the common header. Only
        // that header may be read until the code shows that it is a text request.
        auto* request = reinterpret_cast<TipTextRequest*>(lParam);
        if (request->header.code == kTipTextRequestCode) {
            // The window's user data holds the address of the running test's counter. It is used
            // unchecked, so it must be set before a tip can send a request.
            ++*reinterpret_cast<int*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
            // The tool covers screen rows 100 to 299, so 200 is its middle.
            if (request->point.y < 200) {
                const std::string text = "<b>hint</b> " + std::to_string(request->point.y);
                request->tool->markup.assign(text.begin(), text.end());
            }
            // The text was made before this, so it names the point asked about while the tip is
            // placed by the moved one: "hint 150" is placed for y = 155.
            request->point.y += 5;
            return 0;
        }
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

TEST_F(CPPToolTipTest, ReplacedTipLeavesNothingOfItselfInTheNewShadow) {
    settings_.ToolTipBalloon = 0;
    settings_.ToolTipShadow = 2;
    settings_.ToolTipColors = 2;
    settings_.ToolTipDirection = 3;
    ApplyTooltipLook(settings_, tip_);
    const RECT first = ShowAt(300, 300);
    const RECT second = ShowAt(300 - 30, 300);
    ASSERT_GT(second.right - 3, first.left);
    const TipColor shadow = ScreenPixel(second.right - 3, (second.top + second.bottom) / 2);
    EXPECT_EQ(GetRValue(shadow), GetBValue(shadow));
    EXPECT_LT(GetRValue(shadow), 250);
    EXPECT_GT(GetRValue(shadow), 100);
}

class ToolTipTools : public CPPToolTipTest {
protected:
    static void SetUpTestSuite() {
        // This function hides the base class's one, so gtest does not call that by itself. The
        // backdrop comes first, which lets the parent window open on top of it.
        CPPToolTipTest::SetUpTestSuite();
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = RequestAnsweringProcedure;
        windowClass.hInstance = ::GetModuleHandleW(nullptr);
        windowClass.hbrBackground = static_cast<HBRUSH>(::GetStockObject(LTGRAY_BRUSH));
        windowClass.lpszClassName = L"VokabixTestToolParent";
        ::RegisterClassW(&windowClass);
        parent_.reset(::CreateWindowExW(WS_EX_TOOLWINDOW, L"VokabixTestToolParent", L"",
                                        WS_POPUP | WS_VISIBLE, 100, 100, 300, 200, nullptr, nullptr,
                                        ::GetModuleHandleW(nullptr), nullptr));
        // The child fills the parent and serves as the tool. Destroying the parent destroys it
        // too, so the plain handle needs no release.
        list_ = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 300, 200,
                                  parent_.get(), nullptr, ::GetModuleHandleW(nullptr), nullptr);
    }
    static void TearDownTestSuite() {
        parent_.reset();
        CPPToolTipTest::TearDownTestSuite();
    }

    // The counter's address is stored in the window first, because the window procedure follows it
    // as soon as a request arrives.
    ToolTipTools() {
        ::SetWindowLongPtrW(parent_.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&requests_));
        hints_.CreateTip(parent_.get(), false);
        hints_.SetTipToolFlags(25);
        hints_.EnableTipTextRequest(true);
        hints_.SetTipMoveTolerance(3, 3);
        hints_.SetTipDelay(3, 50);
        // The tool has no markup of its own, so what a tip shows comes from the parent's answer.
        hints_.AddTipTool(list_, u"", RECT{});
        Pump(50);
    }

    // Moves the real cursor and also relays the message a message loop would have seen, since the
    // test has no loop that passes messages to the tip. The coordinates are screen ones. The wait
    // leaves time for the tip to ask for its text and appear.
    void MoveTo(int x, int y) {
        ::SetCursorPos(x, y);
        MSG message{};
        message.hwnd = list_;
        message.message = WM_MOUSEMOVE;
        message.pt = {x, y};
        hints_.RelayTipEvent(message);
        Pump(250);
    }

    std::u16string HintText() const {
        // Room for 127 characters and the null; a longer text would be cut.
        wchar_t text[128] = {};
        ::GetWindowTextW(hints_.Handle(), text, 128);
        return reinterpret_cast<const char16_t*>(text);
    }

    static inline UniqueWindow parent_;
    static inline HWND list_ = nullptr;
    int requests_ = 0;
    RecordingLog log_;
    CPPToolTip hints_{log_};
};

TEST_F(ToolTipTools, RestingOverAToolShowsTheParentsMarkupAtItsPoint) {
    MoveTo(200, 150);
    ASSERT_TRUE(::IsWindowVisible(hints_.Handle()));
    EXPECT_EQ(HintText(), u"hint 150");
    RECT rect{};
    ::GetWindowRect(hints_.Handle(), &rect);
    // The parent changed only y, so the left edge stays at the cursor's column.
    EXPECT_EQ(rect.left, 200);
    // Below the point and the cursor.
    EXPECT_EQ(rect.top, KeepClearBand({{200, 155}, std::nullopt}, CurrentCursorImage(), 96).bottom);
    EXPECT_EQ(requests_, 1);
}

TEST_F(ToolTipTools, MovesWithinTheToleranceKeepTheTip) {
    MoveTo(200, 150);
    // Two pixels each way is within the tolerance of 3, so the parent is not asked a second time.
    MoveTo(202, 152);
    EXPECT_EQ(requests_, 1);
    EXPECT_TRUE(::IsWindowVisible(hints_.Handle()));
}

TEST_F(ToolTipTools, LargerMoveInTheSameToolAsksAgain) {
    MoveTo(200, 150);
    // Twenty pixels down is past the tolerance, though still in the same tool and in the half that
    // gets an answer.
    MoveTo(200, 170);
    EXPECT_EQ(requests_, 2);
    EXPECT_EQ(HintText(), u"hint 170");
    EXPECT_TRUE(::IsWindowVisible(hints_.Handle()));
}

TEST_F(ToolTipTools, EmptyAnswerShowsNothing) {
    // Row 250 is in the lower half, where the parent leaves the markup empty. The request is still
    // made and counted, but no window appears.
    MoveTo(200, 250);
    EXPECT_EQ(requests_, 1);
    EXPECT_FALSE(::IsWindowVisible(hints_.Handle()));
}

TEST_F(ToolTipTools, ClickHidesTheTip) {
    MoveTo(200, 150);
    ASSERT_TRUE(::IsWindowVisible(hints_.Handle()));
    MSG click{};
    click.hwnd = list_;
    click.message = WM_LBUTTONDOWN;
    click.pt = {200, 150};
    hints_.RelayTipEvent(click);
    // Checked without pumping: relaying the click must hide the tip before the call returns.
    EXPECT_FALSE(::IsWindowVisible(hints_.Handle()));
}

TEST_F(ToolTipTools, ClickOnALinkHandsItsTargetOver) {
    std::u16string clicked;
    hints_.SetTipLinkHandler([&](std::u16string_view href) { clicked = href; });
    hints_.ShowTipAt({400, 400}, u"<a href=http://example.org/>site</a> text",
                     {{400, 400}, std::nullopt});
    // Lets the tip finish appearing before clicks are aimed at places in its text.
    Pump(50);
    const int contentLeft = 7;
    // The clicks use client coordinates: (47, 9) lies on the plain text after the link and (10, 9)
    // on the link itself. The miss is sent first, while clicked is still empty, so a handler
    // called for either place would be noticed. SendMessageW returns after the window has handled
    // the message, so no pumping is needed.
    const int contentTop = 5;
    ::SendMessageW(hints_.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(contentLeft + 40, contentTop + 4));
    EXPECT_TRUE(clicked.empty());
    ::SendMessageW(hints_.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(contentLeft + 3, contentTop + 4));
    EXPECT_EQ(clicked, u"http://example.org/");
}

TEST_F(ToolTipTools, LeavingTheToolHidesTheTip) {
    MoveTo(200, 150);
    ASSERT_TRUE(::IsWindowVisible(hints_.Handle()));
    ::SetCursorPos(700, 600);
    // Only the real cursor has moved and no message is relayed, so the tip has to notice by itself
    // that the pointer left the tool, which ends at (400, 300).
    Pump(400);
    EXPECT_FALSE(::IsWindowVisible(hints_.Handle()));
}

}  // namespace
}  // namespace vokabix
