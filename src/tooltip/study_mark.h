#pragma once

#include "tooltip/tip_component.h"

namespace vokabix {

// The width a tip's content grows by to hold the study mark beside its first line.
int StudyMarkRoom(int dpi);

// Where the study mark is drawn, in the content's coordinates: its right corner nearest the
// line being read, the top one of a tip below the line, the bottom one of a tip above it.
TipRect StudyMarkBox(const TipRect& content, bool tipBelow, int dpi);

// How far a hand on its way to the mark may stray from the straight line.
int StudyMarkSlack(int dpi);

}  // namespace vokabix
