/*
 * Runs the video room on per-frame callbacks: one counts the entering and leaving fades, another
 * compares the hint total and the video flags with what the button shows and changes its frame to
 * match. A press on the button only reports that a video is wanted; the gain is noticed later,
 * when HINTS_INT rises above the last total shown. Leaving stops the state callback first, so the
 * button stays as it is while the fade counts up to the report of GO_TO_MENU.
 */
#include "game/screens/GnarlCinema.hpp"

#include <string>

#include "game/AllEvents.hpp"
#include "game/AllReklama.hpp"
#include "game/PhisicConstants.hpp"
#include "game/Zvuki.hpp"

namespace game {

namespace {
constexpr const char* kFade = "renderFade";
constexpr const char* kState = "renderState";
constexpr const char* kSound = "renderSound";
constexpr int32_t kSecondSoundAfter = 20;
}  // namespace

GnarlCinema::GnarlCinema(rt::Container& parent) : Screen(parent, "GnarlCinema") {
    Zvuki::STOP_MUSIC();
    PhisicConstants::ZAPL_CINEMA = false;
    _sprite = addClip("gnarlcinema");
    PhisicConstants::SOST_GNARLCINEMA = MODE_HINTS;
    clipAt(*_sprite, "cin_in").showFrame(1);
    layFade(FADE_OUT);
    // The baseline for stateFrame: hints owned on entry earn no reward, only a rise above this
    // number does.
    _tr = PhisicConstants::HINTS_INT;
    wire(child(*_sprite, "startads"), "clickStart", [this](rt::Event&) { clickStart(); });
    if (AllReklama::VIDEO_AV) {
        showButton(VideoFrame::ready);
        _HAS_C = true;
    } else {
        AllReklama::CACH_VIDEO_APP();
        showButton(VideoFrame::waiting);
        _HAS_C = false;
    }
    _waiting_for_reklama = 0;
    otchet = ENTERED - PhisicConstants::FADES_TIME;
    attach(kFade, [this] { fadeFrame(); });
    attach(kState, [this] { stateFrame(); });
    textAt(*_sprite, "cin_in.hints").setText(std::to_string(PhisicConstants::HINTS_INT));
}

GnarlCinema::~GnarlCinema() {
    if (_sprite) dropClip(_sprite);
}

rt::Clip& GnarlCinema::startads() const { return clipAt(*_sprite, "startads"); }

void GnarlCinema::showButton(int32_t frame) { startads().showFrame(frame); }

// One counter serves both fades, and the callback is detached at either end, so it never counts on
// from 100 towards 500. The return button is wired only once the entering fade is over.
void GnarlCinema::fadeFrame() {
    ++otchet;
    if (otchet == ENTERED) {
        removeFade();
        detach(kFade);
        wire(child(*_sprite, "returnmain"), "clickMAIN", [this](rt::Event& e) { clickMAIN(e); });
    } else if (otchet == LEFT) {
        detach(kFade);
        report(AllEvents::GO_TO_MENU);
    }
}

void GnarlCinema::clickMAIN(const rt::Event&) {
    if (!_sprite) return;
    unwireAll();
    detach(kState);
    Zvuki::PLAY_PROMO(1);
    publishBack(BackKey::swallow);
    layFade(FADE_IN);
    otchet = LEFT - PhisicConstants::FADES_TIME;
    attach(kFade, [this] { fadeFrame(); });
    PhisicConstants::goTOOOO(clipAt(*_sprite, "returnmain"), 2);
}

void GnarlCinema::clickStart() {
    if (startads().currentFrame() != VideoFrame::ready) return;
    // _HAS_C stays true here, which keeps stateFrame from putting the ready frame back while
    // VIDEO_AV still holds during playback.
    showButton(VideoFrame::playing);
    _waiting_for_reklama = 0;
    report(AllEvents::START_VIDEO_ADDS);
}

void GnarlCinema::stateFrame() {
    int32_t& mode = PhisicConstants::SOST_GNARLCINEMA;
    if (mode == MODE_HINTS) {
        const int32_t shown = startads().currentFrame();
        // With _tr at 3 and HINTS_INT at 5, the text shows 5 and one reward runs, not two. _tr is
        // raised before reward() so that the same gain is not counted again on the next frame.
        if (PhisicConstants::HINTS_INT > _tr) {
            _tr = PhisicConstants::HINTS_INT;
            textAt(*_sprite, "cin_in.hints").setText(std::to_string(_tr));
            _HAS_C = false;
            showButton(VideoFrame::waiting);
            reward();
            if (!_sprite) return;  // the document left the room while it saved
        } else if (!_HAS_C && AllReklama::VIDEO_AV && shown != VideoFrame::ready) {
            _HAS_C = true;
            showButton(VideoFrame::ready);
            _waiting_for_reklama = 0;
            publishBack(BackKey::cinema);
        } else if (PhisicConstants::ZAPL_CINEMA) {
            // The flag is cleared only when a video is there to offer; until then the button is
            // held on its waiting frame.
            if (AllReklama::VIDEO_AV && shown != VideoFrame::ready) {
                showButton(VideoFrame::ready);
                _waiting_for_reklama = 0;
                publishBack(BackKey::cinema);
                PhisicConstants::ZAPL_CINEMA = false;
            } else if (shown != VideoFrame::waiting) {
                showButton(VideoFrame::waiting);
                _waiting_for_reklama = 0;
                publishBack(BackKey::cinema);
            }
        }
    } else if (mode == MODE_NO_VIDEO) {
        // This mode lasts a single frame. Back in MODE_HINTS, a video that arrives later can still
        // turn the button to ready.
        mode = MODE_HINTS;
        showButton(VideoFrame::none);
        _waiting_for_reklama = 0;
    }
    if (startads().currentFrame() == VideoFrame::waiting) {
        ++_waiting_for_reklama;
        // The 1501st waiting frame sets the mode, and the following frame shows the button as
        // having no video.
        if (_waiting_for_reklama > WAIT_LIMIT) mode = MODE_NO_VIDEO;
    }
}

void GnarlCinema::reward() {
    report(AllEvents::SAVING_FUNCTION);
    // The listener may have torn the room down during the report, and the steps below need the
    // clip.
    if (!_sprite) return;
    PhisicConstants::ZAPL_CINEMA = false;
    _waiting_for_reklama = 0;
    publishBack(BackKey::cinema);
    Zvuki::PLAY_PROMO(381);
    _SoundSucInt = 0;
    attach(kSound, [this] { soundFrame(); });
    PhisicConstants::goTOOOO(clipAt(*_sprite, "startads.congrat"), 2);
}

// Plays the second sound on the 20th frame after the reward, then detaches itself.
void GnarlCinema::soundFrame() {
    ++_SoundSucInt;
    if (_SoundSucInt == kSecondSoundAfter) {
        Zvuki::PLAY_PROMO(401);
        detach(kSound);
    }
}

void GnarlCinema::DESTROY() {
    tearDown();
    dropClip(_sprite);
}

}  // namespace game
