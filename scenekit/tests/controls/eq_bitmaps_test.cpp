// The library's thumb and arrow bitmaps: present, with the sizes the controls are laid out by.
#include <gtest/gtest.h>

#include "hostlink/resource_readers.h"
#include "platform/harness.h"
#include "scenekit/eq_bitmaps.h"
#include "scenekit/scenekit_module.h"

namespace {

TEST(EqBitmaps, ThumbsAndArrowButtonsHaveTheirSizes) {
    platform::harness::Session session;
    struct Case {
        int id;
        TSize size;
    };
    const Case cases[] = {
        {IDB_THUMB_ENABLED, {7, 12}}, {IDB_THUMB_FOCUSED, {7, 12}}, {IDB_THUMB_DISABLED, {7, 12}},
        {IDB_THUMB_MASK, {7, 12}},    {IDB_DEC_UP, {14, 12}},       {IDB_DEC_UP + 1, {14, 12}},
        {IDB_DEC_UP + 2, {14, 12}},   {IDB_INC_UP, {14, 12}},       {IDB_INC_UP + 1, {14, 12}},
        {IDB_INC_UP + 2, {14, 12}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LoadBitmapSize(c.id, GetScenekitModule()), c.size) << c.id;
    }
}

}  // namespace
