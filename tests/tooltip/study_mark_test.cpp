#include "tooltip/study_mark.h"

#include <gtest/gtest.h>

namespace vokabix {
namespace {

// The room the content grows by holds the box and a gap at every scale, so that the mark
// never touches the text laid out beside it.
TEST(StudyMark, BoxFitsItsRoomWithAGapAtEveryScale) {
    for (const int dpi : {96, 120, 144, 168, 192, 288}) {
        const TipRect content{40, 30, 240 + StudyMarkRoom(dpi), 130};
        const TipRect box = StudyMarkBox(content, dpi);
        EXPECT_EQ(box.right, content.right) << dpi;
        EXPECT_EQ(box.top, content.top) << dpi;
        EXPECT_EQ(box.Width(), box.Height()) << dpi;
        EXPECT_GE(box.left - 240, dpi / 96) << dpi;
        EXPECT_GE(StudyMarkSlack(dpi), box.Width() / 2) << dpi;
    }
    EXPECT_EQ(StudyMarkBox({0, 0, 100, 50}, 96), (TipRect{87, 0, 100, 13}));
    EXPECT_EQ(StudyMarkBox({0, 0, 100, 50}, 144), (TipRect{80, 0, 100, 20}));
}

}  // namespace
}  // namespace vokabix
