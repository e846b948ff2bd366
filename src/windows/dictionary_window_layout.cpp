#include "windows/dictionary_window_layout.h"

namespace vokabix {

int DictionaryListWidth(bool iconsOnly, bool scrollBarShown, int scrollBarWidth, int dpi) {
    if (!iconsOnly) {
        return ScaleToDpi(168, dpi);
    }
    // The scroll bar width is added unscaled, so it must already be in pixels for this DPI.
    return ScaleToDpi(40, dpi) + (scrollBarShown ? scrollBarWidth : 0);
}

DictionaryWindowLayout LayOutDictionaryWindow(int clientWidth, int clientHeight, int listWidth,
                                              const KeptSizes& kept, int dpi) {
    const auto s = [dpi](int designPixels) { return ScaleToDpi(designPixels, dpi); };
    const int l = listWidth;
    const int top = s(5);
    const int listsTop = s(33);
    const auto button = [&](int x) {
        return ControlRect{x, top, kept.button.width, kept.button.height};
    };
    DictionaryWindowLayout layout;
    layout.dictionaryList = {s(2), top, l, clientHeight - s(6)};
    layout.searchField = {l + s(6), top, kept.searchField.width, kept.searchField.height};
    layout.addButton = button(l + s(169));
    layout.deleteButton = button(l + s(196));
    layout.changeButton = button(l + s(223));
    layout.wordList = {l + s(6), listsTop, s(158), clientHeight - s(35)};
    // At 96 DPI, a client width of 600 and a list of 168 give x 337 and width 261, ending 2 pixels
    // before the right edge.
    layout.translationView = {l + s(169), listsTop, clientWidth - l - s(171), clientHeight - s(35)};
    layout.onTopButton = {clientWidth - s(28), top, kept.onTopButton.width,
                          kept.onTopButton.height};
    return layout;
}

SizeLimits DictionaryWindowLimits(int listWidth, int captionHeight, int dpi) {
    // With a list of 168 at 96 DPI the width may run from 524 to 663.
    return {listWidth + ScaleToDpi(356, dpi), listWidth + ScaleToDpi(495, dpi),
            captionHeight + ScaleToDpi(188, dpi), captionHeight + ScaleToDpi(327, dpi)};
}

}  // namespace vokabix
