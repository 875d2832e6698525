#include "game/screens/NadpisiNaUrovne.hpp"

#include <string>

#include "game/AllEvents.hpp"
#include "game/PhisicConstants.hpp"
#include "game/Zvuki.hpp"

namespace game {

namespace {
constexpr const char* kEntry = "entry";
constexpr const char* kClosing = "closing";
constexpr int32_t kUnlimitedHints = 100;  // above it the hint count is unlimited
constexpr int32_t kHintFrameUnlimited = 3;

std::string tally(int32_t count) { return std::to_string(count) + "/10"; }
}  // namespace

NadpisiNaUrovne::NadpisiNaUrovne(rt::Container& parent) : Screen(parent, "NadpisiNaUrovne") {
    VOSSTANOVLENIE_MENU();
}

NadpisiNaUrovne::~NadpisiNaUrovne() {
    if (menu) dropClip(menu);
}

void NadpisiNaUrovne::VOSSTANOVLENIE_MENU() {
    if (menu || hasFade()) destroy();
    menu = addClip("menu_game");
    _VIS = true;

    rt::Clip& sound = clipAt(*menu, "sound");
    showSound(sound);
    sound.setHandCursor(true);
    wire(sound, "clickSound", [this](rt::Event&) { clickSound(); });

    textAt(*menu, "lvl_show.level").setText(std::to_string(PhisicConstants::CURRENT_LEVEL));
    HINTS_KADR();

    layFade(FADE_OUT);
    _fade_int = PhisicConstants::FADES_TIME;
    attach(kEntry, [this] { entryFrame(); });

    wire(child(*menu, "returnmain"), "clickMenu", [this](rt::Event&) { clickMenu(); });
    wire(child(*menu, "hint"), "clickHint", [this](rt::Event&) { clickHint(); });

    CHANGE_KEYS_SUMMA();
    CHANGE_CAT_SUMMA();
}

void NadpisiNaUrovne::entryFrame() {
    --_fade_int;
    if (_fade_int == 0) {
        removeFade();
        detach(kEntry);
    }
}

void NadpisiNaUrovne::SMENA_KADRA(int32_t frame) {
    if (menu) menu->showFrame(frame);
}

void NadpisiNaUrovne::HINTS_KADR() {
    if (menu && PhisicConstants::HINTS_INT > kUnlimitedHints) clipAt(*menu, "hint").showFrame(kHintFrameUnlimited);
}

void NadpisiNaUrovne::CHANGE_KEYS_SUMMA() {
    if (menu) textAt(*menu, "medals").setText(tally(PhisicConstants::KEYS_SUMMA));
}

void NadpisiNaUrovne::CHANGE_CAT_SUMMA() {
    if (menu) textAt(*menu, "cats").setText(tally(PhisicConstants::CATS_SUMMA));
}

// Closing --------------------------------------------------------------------------------------

void NadpisiNaUrovne::ZATEM_IN_PROMEZ() { startClosing(CLOSING_TIME); }

void NadpisiNaUrovne::ZATEM_TO_CINEMA() { startClosing(TO_CINEMA + CLOSING_TIME); }

void NadpisiNaUrovne::startClosing(int32_t counter) {
    // The entry fade ends here with its countdown; so does a closing fade asked for twice, so
    // that only one fade is ever on the layer and exactly one event follows.
    detach(kEntry);
    removeFade();
    _fade_int = counter;
    layFade(FADE_IN);
    attach(kClosing, [this] { closingFrame(); });
}

void NadpisiNaUrovne::closingFrame() {
    --_fade_int;
    if (_fade_int != 0 && _fade_int != TO_CINEMA) return;
    const std::string& type = _fade_int == 0 ? AllEvents::RESTART_LEVEL : AllEvents::GO_TO_GNARLCINEMA;
    removeFade();
    detach(kClosing);
    // Last: the document cleans up, and may rebuild the overlay, while it hears the event.
    report(type);
}

// Buttons --------------------------------------------------------------------------------------

void NadpisiNaUrovne::clickHint() {
    if (PhisicConstants::HINTS_BOO || PhisicConstants::HINTS_INT <= 0) return;
    HINTS_KADR();
    PhisicConstants::HINTS_BOO = true;
    report(AllEvents::START_HINT);
    Zvuki::PLAY(91);
}

void NadpisiNaUrovne::clickMenu() {
    report(AllEvents::GO_TO_MENU);
    click();
}

void NadpisiNaUrovne::clickSound() {
    // While Level47 runs unsolved, the sound button is its solution: the press only lowers the
    // flag the level watches.
    if (PhisicConstants::LEV47_S) {
        PhisicConstants::LEV47_S = false;
        return;
    }
    if (menu) flipSound(clipAt(*menu, "sound"));
}

void NadpisiNaUrovne::destroy() {
    tearDown();
    if (menu) {
        if (rt::DisplayObject* sound = menu->child("sound")) sound->setHandCursor(false);
        dropClip(menu);
    }
    _VIS = false;
}

}  // namespace game
