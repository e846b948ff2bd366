#pragma once

#include "tooltip/tip_component.h"

namespace vokabix {

// The width a tip's content grows by to hold the study mark beside its first line.
int StudyMarkRoom(int dpi);

// Where the study mark is drawn: the top right corner of the content, in its coordinates.
TipRect StudyMarkBox(const TipRect& content, int dpi);

// How far a hand on its way to the mark may stray from the straight line.
int StudyMarkSlack(int dpi);

}  // namespace vokabix
