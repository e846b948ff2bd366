#pragma once

#include "dpi/dpi_scale.h"

namespace vokabix {

struct ControlRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const ControlRect&, const ControlRect&) = default;
};

struct ControlSize {
    int width = 0;
    int height = 0;
};

// Pixel positions of the dictionary window's controls for a client area of width by
// height. The search field and the buttons keep their sizes; every distance of the design
// (made at 96 dots per inch) grows with the window's DPI.
struct DictionaryWindowLayout {
    ControlRect dictionaryList;
    ControlRect searchField;
    ControlRect addButton;
    ControlRect deleteButton;
    ControlRect changeButton;
    ControlRect wordList;
    ControlRect translationView;
    ControlRect onTopButton;
};

struct KeptSizes {
    ControlSize searchField;
    ControlSize button;
    ControlSize onTopButton;
};

// Outer window size limits in pixels.
struct SizeLimits {
    int minWidth = 0;
    int maxWidth = 0;
    int minHeight = 0;
    int maxHeight = 0;
};

// 168, or icons only 40 plus a vertical scroll bar when the list shows one.
int DictionaryListWidth(bool iconsOnly, bool scrollBarShown, int scrollBarWidth, int dpi);

DictionaryWindowLayout LayOutDictionaryWindow(int clientWidth, int clientHeight, int listWidth,
                                              const KeptSizes& kept, int dpi);

SizeLimits DictionaryWindowLimits(int listWidth, int captionHeight, int dpi);

}  // namespace vokabix
