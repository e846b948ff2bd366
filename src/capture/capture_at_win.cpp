#include "capture/capture_at_win.h"

#include "capture/browser_document_win.h"
#include "capture/edit_control_win.h"
#include "lookup/word_extraction.h"

namespace vokabix {

namespace {

constexpr int kClassNameBuffer = 60;

void Extract(const std::optional<CaptureRequest>& request, CandidateList& candidates) {
    if (request) {
        extractCandidates(*request, candidates);
    }
}

}  // namespace

SourceKind TextSourceWin::CaptureAt(std::uint64_t window, hook::ScreenPoint point,
                                    CandidateList& candidates) {
    const HWND target = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(window));
    wchar_t className[kClassNameBuffer] = {};
    const int length = GetClassNameW(target, className, kClassNameBuffer);
    const std::u16string_view name(reinterpret_cast<const char16_t*>(className),
                                   length > 0 ? static_cast<std::size_t>(length) : 0);
    const SourceKind kind = SourceKindOfClass(name);
    lineBox_.reset();
    if (kind == SourceKind::EditSource) {
        EditControlWin edit(target);
        Extract(editReader_.Read(edit, point), candidates);
        lineBox_ = editReader_.LastLineBox();
    } else if (kind == SourceKind::BrowserSource) {
        Extract(ReadBrowserWindow(target, point, lineBox_), candidates);
    }
    return kind;
}

}  // namespace vokabix
