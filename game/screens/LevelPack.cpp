/*
 * Builds the pack's screen in one go, then drives it with a single per-frame countdown. At 0 the
 * remaining buttons are wired; after a leave the counter comes down to the chosen action code and
 * the matching event is reported. The events name only the kind of move, so a chosen level travels
 * in PhisicConstants::CURRENT_LEVEL.
 */
#include "game/screens/LevelPack.hpp"

#include <string>

#include "game/AllEvents.hpp"
#include "game/PhisicConstants.hpp"

namespace game {

namespace {
constexpr const char* kRender = "renderSelect";
constexpr int32_t kFirstPackPosition = 36;
constexpr int32_t kPackLevels = 5;
}  // namespace

LevelPack::LevelPack(rt::Container& layer) : MenuScreen(layer, "LevelPack") {
    select = addClip("menu_selectlevel_lp");
    rt::Clip& face = *select;
    setBonusTiles(face, [this](int32_t position) { choose(position); });
    setSoundButton(face);
    beginEntering(kRender, [this] { renderSelect(); });
    setScoreButtons(face);
    textAt(face, "totalscore").setText(std::to_string(PhisicConstants::SUM_SCORES));
    for (int32_t k = 1; k <= kPackLevels; ++k) {
        const int32_t position = kFirstPackPosition + k - 1;
        rt::Clip& tile = clipAt(face, "lvl" + std::to_string(position));
        // Frame 2 marks an open tile, and clickPack reads it back. With PATCH_OPEN_LEVELS at 3,
        // positions 36 to 38 open and 39 and 40 stay on frame 1.
        tile.showFrame(k <= PhisicConstants::PATCH_OPEN_LEVELS ? 2 : 1);
        wire(tile, "clickPack", [this, &tile, position](rt::Event&) { clickPack(tile, position); });
    }
    setCinemaLook(face);
}

// DESTROY may have run already, so its steps have to bear a second call.
LevelPack::~LevelPack() { DESTROY(); }

void LevelPack::renderSelect() {
    --otchet;
    switch (otchet) {
    case 0: {
        endEntering(kRender);
        rt::Clip& face = *select;
        wire(child(face, "returnmain"), "clickRetMain", [this](rt::Event& e) { clickRetMain(e); });
        wire(child(face, "gnarlcinema"), "clickCinema", [this](rt::Event&) { leave(TO_CINEMA); });
        wireComics(face);
        break;
    }
    case TO_MENU:
        detach(kRender);
        report(AllEvents::GO_TO_MENU);
        break;
    case TO_LEVEL:
        detach(kRender);
        report(AllEvents::VYBOR_UROVNIA);
        break;
    case TO_CINEMA:
        detach(kRender);
        report(AllEvents::GO_TO_GNARLCINEMA);
        break;
    default:
        break;
    }
}

void LevelPack::leave(int32_t code) { beginLeave(code, kRender, [this] { renderSelect(); }); }

void LevelPack::choose(int32_t position) {
    // Set before leaving, because VYBOR_UROVNIA is reported frames later without a number.
    PhisicConstants::CURRENT_LEVEL = position;
    leave(TO_LEVEL);
}

void LevelPack::clickPack(rt::Clip& tile, int32_t position) {
    if (tile.currentFrame() != 2) return;
    choose(position);
}

void LevelPack::clickRetMain(const rt::Event&) {
    // The back action calls this directly, so it can arrive with the clip gone or a leave already
    // counting down.
    if (!select || leaving()) return;
    if (PhisicConstants::CURRENT_LEVEL == 0) PhisicConstants::CURRENT_LEVEL = 1;
    leave(TO_MENU);
}

void LevelPack::CHANGE_SUBMIT(int32_t frame) {
    if (select) clipAt(*select, "submitscore").showFrame(frame);
}

void LevelPack::CHANGE_VIEW(int32_t frame) {
    if (select) clipAt(*select, "viewscore").showFrame(frame);
}

void LevelPack::DESTROY() {
    tearDown();
    dropClip(select);
}

}  // namespace game
