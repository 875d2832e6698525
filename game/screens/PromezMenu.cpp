/*
 * Builds one of four end-of-level panels from the win flag and CURRENT_LEVEL, and turns button
 * presses into reported events or store calls. vosstanovleniePROMEZ comes first, LEVEL_SCORE then
 * fills the score block, and the SUBMIT_ methods change the submit button's frame as answers come
 * in. They all work through table, which is null between panels, so the score methods then do
 * nothing. destroy leaves the cross-promotion counter alone, so the sequence goes on with the next
 * panel.
 */
#include "game/screens/PromezMenu.hpp"

#include <string>

#include "game/AllEvents.hpp"
#include "game/PhisicConstants.hpp"
#include "game/SSYLKI.hpp"
#include "game/SocialThings.hpp"
#include "game/Zvuki.hpp"
#include "runtime/runtime.hpp"

namespace game {

namespace {
constexpr int32_t kCrossFrames = 6;
constexpr int32_t kLevelPackFirst = 36;

// Store link of each cross-promotion frame, 1..6.
constexpr void (*kCrossLinks[kCrossFrames])() = {
    SSYLKI::ZRV_Webjape, SSYLKI::ZRV_ELDER,   SSYLKI::ZRV_Westmark,
    SSYLKI::ZRV_Crownjest, SSYLKI::ZRV_Goofrun, SSYLKI::ZRV_Gloam2,
};
}  // namespace

PromezMenu::PromezMenu(rt::Container& parent, bool win) : Screen(parent, "PromezMenu") {
    vosstanovleniePROMEZ(win);
}

PromezMenu::~PromezMenu() {
    if (table) dropClip(table);
}

// Positions not listed count as ordinary wins, the level-pack ones from 36 to 39 included.
int32_t PromezMenu::kindOf(int32_t position) {
    if (position == 33 || position == 40) return KIND_COMPLETE;
    if (position == 34 || position == 35 || position == 41) return KIND_EXTRA;
    return KIND_WIN;
}

void PromezMenu::vosstanovleniePROMEZ(bool win) {
    if (table) destroy();
    const int32_t position = PhisicConstants::CURRENT_LEVEL;
    _WIN = win;
    _SOST = kindOf(position);

    if (_WIN) {
        Zvuki::PLAY_PROMO(3);
        if (_SOST == KIND_WIN) {
            table = rt::current().catalogue.make("between_win");
            wire(child(*table, "between_fly.next"), "clickNext", [this](rt::Event&) {
                report(AllEvents::NEXT_LEVEL);
                click();
            });
        } else if (_SOST == KIND_COMPLETE) {
            table = rt::current().catalogue.make("between_complete");
            wire(child(*table, "between_fly.startgame"), "clickStartGame",
                 [this](rt::Event&) { report(AllEvents::START_NEW_AFTER_END); });
            if (position == 33) {
                clipAt(*table, "between_fly").showFrame(1);
                wire(child(*table, "between_fly.newlevelpack"), "clickLevelPack", [this](rt::Event&) {
                    // Set before the report, so whoever hears GO_TO_MENU already reads position
                    // 36.
                    PhisicConstants::CURRENT_LEVEL = kLevelPackFirst;
                    report(AllEvents::GO_TO_MENU);
                    click();
                });
            } else if (!PhisicConstants::IS_IOS) {
                clipAt(*table, "between_fly").showFrame(2);
            }
            _last = true;
        } else {
            table = rt::current().catalogue.make("between_win_extra");
        }
        // Only ordinary wins advance the sequence; a press on the other win panels acts on
        // whatever frame their crosspromo shows.
        if (_SOST == KIND_WIN) nextCrossPromo();
        wire(child(*table, "crosspromo"), "clickCrossPromo", [this](rt::Event&) { clickCrossPromo(); });
        wire(child(*table, "between_fly.zrvuests"), "clickComics", [this](rt::Event&) {
            PhisicConstants::goTOOOO(clipAt(*table, "between_fly.zrvuests"), 2);
            Zvuki::PLAY_PROMO(1);
            report(AllEvents::GOTOCOMICS);
        });
    } else {
        Zvuki::PLAY_PROMO(4);
        table = rt::current().catalogue.make("between_fail");
    }

    // This button and restart are wired on every panel, so all four clips must contain them: child
    // throws when one is absent.
    wire(child(*table, "between_fly.mainmenu"), "clickMenu", [this](rt::Event&) {
        report(AllEvents::GO_TO_MENU);
        click();
    });
    wire(child(*table, "between_fly.restart"), "clickRestart", [this](rt::Event&) {
        report(AllEvents::RESTART_LEVEL);
        click();
    });

    _VIS = true;
    parentLayer().addChild(table);
    table->playFrom(1);

    // Reached only for a won position 33, 34, 35, 40 or 41. A rebuild goes through destroy, which
    // clears _superLevels, so an ordinary win after one of these leaves it false.
    if (_WIN && _SOST != KIND_WIN) {
        _superLevels = true;
        wire(child(*table, "between_fly.but_rate"), "clickRate", [](rt::Event&) {
            click();
            SocialThings::MAKE_RAITING();
        });
        clipAt(*table, "between_fly").showFrame(PhisicConstants::IS_IOS ? 1 : 2);
    }
}

// The counter runs from 0 to 1 on the first call and from 6 by way of 7 back to 1. With the iOS
// skip, 3 becomes 4 and then at once 6; the test for 5 matters if the switch goes off while the
// counter stands at 4.
void PromezMenu::nextCrossPromo() {
    ++_crossInt;
    if (_crossInt == kCrossFrames + 1) _crossInt = 1;
    // Without the date switch, iOS skips the titles of frames 4 and 5.
    if (PhisicConstants::IS_IOS && !SSYLKI::QUIBBLETON_BOO && (_crossInt == 4 || _crossInt == 5)) _crossInt = 6;
    clipAt(*table, "crosspromo").showFrame(_crossInt);
}

void PromezMenu::clickCrossPromo() {
    const int32_t frame = clipAt(*table, "crosspromo").currentFrame();
    // Frames count from 1 and the array from 0, so frame 4 runs entry 3; the range test keeps
    // other frames from indexing outside the array.
    if (frame >= 1 && frame <= kCrossFrames) kCrossLinks[frame - 1]();
}

// Score block ----------------------------------------------------------------------------------

void PromezMenu::LEVEL_SCORE() {
    if (!table || !_WIN) return;
    textAt(*table, "between_fly.levelscore").setText("+" + std::to_string(PhisicConstants::LEVEL_SCORE));
    const bool ios = PhisicConstants::IS_IOS;
    const double y = _SOST == KIND_COMPLETE ? (ios ? -3 : -7) : (ios ? 26 : 22);
    child(*table, "between_fly.kubok_icon").setY(y);
    textAt(*table, "between_fly.totalscore").setText(std::to_string(PhisicConstants::SUM_SCORES));
    // LEVEL_SCORE may run again on the same panel: the texts are refreshed and wire ignores the
    // repeated clickSubmit.
    wire(child(*table, "between_fly.submitscore"), "clickSubmit", [this](rt::Event&) { clickSubmit(); });
    if (PhisicConstants::APPLE_SUB_ALLOW)
        SUBMIT_SUCCESS();
    else
        SUBMIT_DENIED();
}

void PromezMenu::clickSubmit() {
    // No guard against a second request: the leaderboard adapter runs each one.
    showSubmit(ScoreFrame::busy);
    // Reported after the busy frame is shown, so an answer given inside this call has the last
    // word on the frame.
    report(AllEvents::SUBMIT_SCORE);
}

void PromezMenu::SUBMIT_SUCCESS() { showSubmit(ScoreFrame::ready); }
void PromezMenu::SUBMIT_ERROR() { showSubmit(ScoreFrame::error); }
void PromezMenu::SUBMIT_DENIED() { showSubmit(ScoreFrame::refused); }

void PromezMenu::showSubmit(int32_t frame) {
    // An answer can come after the panel is destroyed or while a fail panel is up; both cases are
    // ignored here instead of ending in a failed child lookup.
    if (table && _WIN) clipAt(*table, "between_fly.submitscore").showFrame(frame);
}

void PromezMenu::destroy() {
    // Listeners are taken off while the clip still exists; dropClip then nulls table, which makes
    // a second destroy harmless.
    tearDown();
    dropClip(table);
    _VIS = false;
    _last = false;
    _superLevels = false;
}

}  // namespace game
