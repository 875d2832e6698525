// Checks that a screen symbol of the catalogue has every child its screen addresses, of the
// kind and frame count the screen relies on, and that its buttons show the hand cursor.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/runtime.hpp"

namespace screentest {

struct Part {
    std::string path;    // empty: the symbol's clip itself
    int32_t frames;      // a clip of this many frames; 0: a text field
    bool button = false; // pressed as one piece under the hand cursor
};

inline void expectSymbol(const std::string& symbol, const std::vector<Part>& parts) {
    SCOPED_TRACE(symbol);
    rt::ClipPtr clip = rt::current().catalogue.make(symbol);
    for (const Part& part : parts) {
        SCOPED_TRACE(part.path);
        rt::DisplayObject* obj = part.path.empty() ? clip.get() : clip->child(part.path);
        ASSERT_NE(obj, nullptr);
        if (part.frames == 0) {
            EXPECT_NE(obj->asTextField(), nullptr);
            continue;
        }
        ASSERT_NE(obj->asClip(), nullptr);
        EXPECT_EQ(obj->asClip()->totalFrames(), part.frames);
        if (part.button) {
            EXPECT_TRUE(obj->handCursor());
            EXPECT_FALSE(obj->asClip()->stageBounds().empty());
        }
    }
}

}  // namespace screentest
