/*
 * Dresses the controls that two menu screens have in common, on whichever built face clip the
 * caller passes in. The methods look up named children of that face, pick frames from the progress
 * and settings in PhisicConstants, and wire presses through Screen. Bonus tile presses go to the
 * caller's function, while score and overlay presses leave as reported events.
 */
#include "game/screens/MenuScreen.hpp"

#include "game/AllEvents.hpp"
#include "game/PhisicConstants.hpp"
#include "game/Zvuki.hpp"

namespace game {

namespace {
std::string tally(int32_t count, int32_t of) { return std::to_string(count) + "/" + std::to_string(of); }
}  // namespace

void MenuScreen::setBonusTiles(rt::Clip& face, std::function<void(int32_t)> choose) {
    const int32_t keys = PhisicConstants::KEYS_SUMMA;
    const int32_t cats = PhisicConstants::CATS_SUMMA;

    rt::Clip& ex1 = clipAt(face, "level_ex1");
    if (keys < 10) {
        ex1.showFrame(1);
        textAt(ex1, "medals").setText(tally(keys, 10));
    } else {
        ex1.showFrame(2);
        wire(ex1, "clickEx1", [choose](rt::Event&) { choose(34); });
    }

    rt::Clip& ex3 = clipAt(face, "level_ex3");
    if (cats < 10) {
        ex3.showFrame(1);
        textAt(ex3, "medals").setText(tally(cats, 10));
    } else {
        ex3.showFrame(2);
        wire(ex3, "clickEx3", [choose](rt::Event&) { choose(41); });
    }

    rt::Clip& ex2 = clipAt(face, "level_ex2");
    // Five keys are enough here while level_ex1 needs ten: with 7 keys level_ex1 shows "7/10" and
    // this tile is open. Its locked look is frame 3, not frame 1.
    if (keys >= 5) {
        ex2.showFrame(2);
        wire(ex2, "clickEx2", [choose](rt::Event&) {
            // The total is read again at the press, because keys dates from the build and the tile
            // stays wired if the total falls later.
            if (PhisicConstants::KEYS_SUMMA >= 5) choose(35);
        });
    } else {
        ex2.showFrame(3);
        textAt(ex2, "medals").setText(tally(keys, 5));
    }
}

void MenuScreen::setSoundButton(rt::Clip& face) {
    rt::Clip& sound = clipAt(face, "sound2");
    showSound(sound);
    wire(sound, "clickSound", [this, &sound](rt::Event&) { flipSound(sound); });
}

void MenuScreen::setScoreButtons(rt::Clip& face) {
    clipAt(face, "submitscore").showFrame(scoreFrameOnBuild());
    clipAt(face, "viewscore").showFrame(scoreFrameOnBuild());
    wire(child(face, "submitscore"), "clickSubmit", [this, &face](rt::Event&) { pressScore(face, true); });
    wire(child(face, "viewscore"), "clickView", [this, &face](rt::Event&) { pressScore(face, false); });
}

void MenuScreen::pressScore(rt::Clip& face, bool submit) {
    rt::Clip& submitButton = clipAt(face, "submitscore");
    rt::Clip& viewButton = clipAt(face, "viewscore");
    // One request at a time: the leaderboard answers the busy one first.
    if (submitButton.currentFrame() == ScoreFrame::busy || viewButton.currentFrame() == ScoreFrame::busy) return;
    (submit ? submitButton : viewButton).showFrame(ScoreFrame::busy);
    // The busy frame is already up, so an answer that arrives during this call is not overwritten
    // by it.
    report(submit ? AllEvents::SUBMIT_SCORE : AllEvents::VIEW_SCORE);
}

void MenuScreen::setCinemaLook(rt::Clip& face) {
    clipAt(face, "gnarlcinema").showFrame(PhisicConstants::HINTS_INT > 999 ? 2 : 1);
}

void MenuScreen::wireComics(rt::Clip& face) {
    rt::Clip& button = clipAt(face, "zrvuests");
    // The handler's keep pointer holds the button alive through the report, so playPress has a
    // valid clip whatever the listeners do to the face.
    wire(button, "clickComics", [this, &button](rt::Event&) {
        // The press animation and the click belong to the button, which stays; the report may
        // lead the document to open the overlay above it.
        rt::ClipPtr keep = std::static_pointer_cast<rt::Clip>(button.shared_from_this());
        report(AllEvents::GOTOCOMICS);
        playPress(*keep);
        Zvuki::PLAY_PROMO(1);
    });
}

}  // namespace game
