// The clip classes with frame actions of their own: localised texts, buttons pressed as one
// piece, the score-service icon and the bonus tiles.
#include <gtest/gtest.h>

#include "game/PhisicConstants.hpp"
#include "game/screens/LocalisedClips.hpp"
#include "tests/support/screen_harness.hpp"

namespace screentest {
namespace {

using game::PhisicConstants;

// Makes clips by symbol name from the runtime's catalogue, puts them on a test world's layer and
// checks which frame each one settles on. The language index and the platform flag are statics in
// PhisicConstants, so a test sets them before it calls make and carries a later change of language
// over with relocalise. Other tests step the world's frames to show that clips stay put, or press
// a clip's child to see who receives the press.
class LocalisedTest : public testing::Test {
protected:
    rt::ClipPtr make(std::string_view symbol) {
        rt::ClipPtr clip = world.runtime().catalogue.make(symbol);
        world.layer().addChild(clip);
        return clip;
    }
    ScreenWorld world;
};

// Each localised class in every language: made, it shows the language's frame; moved to the
// neutral frame and back to 1 after a change, it shows the new one.
TEST_F(LocalisedTest, EveryLanguageOnEveryLocalisedClass) {
    for (const game::ClipClass& cls : game::localisedTextClasses) {
        // Sixteen indexes take frames 1 to 16 of the 17, so frame 17 belongs to no language.
        for (int32_t index = 0; index < 16; ++index) {
            SCOPED_TRACE(std::string(cls.symbol) + " " + std::to_string(index));
            PhisicConstants::LANGUAGE_GAME = index;
            rt::ClipPtr clip = make(cls.symbol);
            EXPECT_EQ(clip->totalFrames(), 17);
            EXPECT_EQ(clip->currentFrame(), index + 1);
            EXPECT_FALSE(clip->isPlaying());
            world.frames(3);
            EXPECT_EQ(clip->currentFrame(), index + 1) << "it stays on its frame";
            // Mirroring the index gives a different language in each pass, as 15 is odd: index 3
            // becomes 12, whose frame 13 is the expected 16 - 3.
            PhisicConstants::LANGUAGE_GAME = 15 - index;
            game::LocalisedText::relocalise(*clip);
            EXPECT_EQ(clip->currentFrame(), 16 - index);
            world.layer().removeChild(clip.get());
        }
    }
}

TEST_F(LocalisedTest, RussianThenEnglishNeedsTheNeutralFrame) {
    PhisicConstants::LANGUAGE_GAME = 11;
    rt::ClipPtr text = make("btn_free_txt_1040");
    EXPECT_EQ(text->currentFrame(), 12);
    PhisicConstants::LANGUAGE_GAME = 0;
    game::LocalisedText::relocalise(*text);
    EXPECT_EQ(text->currentFrame(), 1);

    // Straight to frame 1 runs nothing when the clip stands there already.
    PhisicConstants::LANGUAGE_GAME = 5;
    // The frame stays 1 although index 5 calls for 6; relocalise then gets there because it leaves
    // frame 1 first.
    text->showFrame(1);
    EXPECT_EQ(text->currentFrame(), 1);
    game::LocalisedText::relocalise(*text);
    EXPECT_EQ(text->currentFrame(), 6);
}

TEST_F(LocalisedTest, LevelCaptionKeepsItsField) {
    PhisicConstants::LANGUAGE_GAME = 7;
    rt::ClipPtr caption = make("game_lvl_txt2_994");
    EXPECT_EQ(caption->currentFrame(), 8);
    // The number is written at run time, so a trip through other frames must not put the field's
    // initial text back.
    caption->text("level")->setText("28");
    game::LocalisedText::relocalise(*caption);
    EXPECT_EQ(caption->text("level")->text(), "28");
}

TEST_F(LocalisedTest, ScoreIconPicksThePlatformFrame) {
    PhisicConstants::IS_IOS = false;
    EXPECT_EQ(make("btn_main_scores_icon_23")->currentFrame(), 2);
    PhisicConstants::IS_IOS = true;
    EXPECT_EQ(make("btn_main_scores_icon_23")->currentFrame(), 1);
}

TEST_F(LocalisedTest, ButtonClipsArePressedAsOnePiece) {
    for (const char* symbol : {"press_but_green_575", "btn_main_restart_594"}) {
        SCOPED_TRACE(symbol);
        rt::ClipPtr button = make(symbol);
        button->setX(300);
        button->setY(300);
        EXPECT_TRUE(button->handCursor());
        EXPECT_FALSE(button->mouseChildren());
        int presses = 0;
        button->addEventListener(rt::pointer::DOWN, this, "press", [&](rt::Event&) { ++presses; });
        rt::DisplayObject& inner = *button->childAt(0);
        // The call still delivers the press although it returns false, which is why the count
        // below is 2 and not 1.
        EXPECT_FALSE(world.press(inner)) << "the press reaches the button, not the child";
        const rt::Rect b = inner.stageBounds();
        EXPECT_EQ(world.stage().pointerDown({b.x + b.width / 2, b.y + b.height / 2}), button.get());
        EXPECT_EQ(presses, 2);
        // The counter ends with this pass, so the button whose listener adds to it leaves the
        // layer here.
        world.layer().removeChild(button.get());
    }
    // The green button's hint arrow is its child `hint`.
    rt::ClipPtr green = make("press_but_green_575");
    EXPECT_NE(green->clip("hint"), nullptr);
}

TEST_F(LocalisedTest, BonusTilesNeverMoveByThemselves) {
    for (const game::ClipClass& cls : {game::level_ex1_1080, game::level_ex2_1072, game::level_ex3_1085}) {
        SCOPED_TRACE(cls.symbol);
        rt::ClipPtr tile = make(cls.symbol);
        EXPECT_EQ(tile->totalFrames(), cls.frames);
        EXPECT_NE(tile->text("medals"), nullptr);
        for (int32_t f = 1; f <= cls.frames; ++f) {
            tile->showFrame(f);
            // The world runs on between setting the frame and reading it, so a tile that played
            // would show up here.
            world.frames(2);
            EXPECT_EQ(tile->currentFrame(), f);
        }
    }
    rt::ClipPtr ex2 = make("level_ex2_1072");
    EXPECT_NE(ex2->clip("mob_link"), nullptr);
}

}  // namespace
}  // namespace screentest
