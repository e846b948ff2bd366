#include "tooltip/study_mark.h"

#include <gtest/gtest.h>

namespace vokabix {
namespace {

// The room the content grows by holds the box and a gap at every scale, so that the mark
// never touches the text laid out beside it; the box takes the corner nearest the line.
TEST(StudyMark, BoxFitsItsRoomWithAGapAtEveryScale) {
    for (const int dpi : {96, 120, 144, 168, 192, 288}) {
        const TipRect content{40, 30, 240 + StudyMarkRoom(dpi), 130};
        for (const bool below : {true, false}) {
            const TipRect box = StudyMarkBox(content, below, dpi);
            EXPECT_EQ(box.right, content.right) << dpi;
            EXPECT_EQ(below ? box.top : box.bottom, below ? content.top : content.bottom) << dpi;
            EXPECT_EQ(box.Width(), box.Height()) << dpi;
            EXPECT_GE(box.left - 240, dpi / 96) << dpi;
            EXPECT_GE(StudyMarkSlack(dpi), box.Width() / 2) << dpi;
        }
    }
    EXPECT_EQ(StudyMarkBox({0, 0, 100, 50}, true, 96), (TipRect{87, 0, 100, 13}));
    EXPECT_EQ(StudyMarkBox({0, 0, 100, 50}, false, 144), (TipRect{80, 30, 100, 50}));
}

}  // namespace
}  // namespace vokabix
