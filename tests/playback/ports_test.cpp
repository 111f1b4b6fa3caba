// The rule of the quick transformation that the player window and the subtitle windows
// share: a plain drag transforms the picture in full screen, and windowed only outside
// the compact view when the option is not limited to full screen.
#include "playback/ports.h"

#include <gtest/gtest.h>

namespace {

TEST(TransformOptions, PlainDragTransformsByViewAndOptions)
{
    const struct {
        bool simple, fullScreenOnly, fullScreen, compact, applies;
    } cases[] = {
        {false, false, true, false, false}, // switched off
        {true, true, true, false, true},    // full screen
        {true, true, true, true, true},     // full screen, whatever the view
        {true, true, false, false, false},  // windowed, but only in full screen
        {true, false, false, false, true},  // windowed, normal view
        {true, false, false, true, false},  // windowed, compact view
    };
    for (const auto& c : cases) {
        const TransformOptions options{c.simple, c.fullScreenOnly};
        EXPECT_EQ(options.appliesTo(c.fullScreen, c.compact), c.applies)
            << c.simple << c.fullScreenOnly << c.fullScreen << c.compact;
    }
}

} // namespace
