/*
 * Gives the screens their common machinery: clips on the parent layer, checked child lookup, one
 * fade slot, a frame counter and a record of wired buttons. A screen enters with beginEntering,
 * whose count function is supplied by the derived class and finishes through endEntering; a press
 * then leads to beginLeave, which cuts off input and starts a new count. tearDown releases fade,
 * frame handlers and listeners, but the derived class must drop its own clips.
 */
#include "game/screens/Screen.hpp"

#include <algorithm>
#include <stdexcept>

#include "game/AllEvents.hpp"
#include "game/PhisicConstants.hpp"
#include "game/Zvuki.hpp"
#include "runtime/runtime.hpp"

namespace game {

Screen::Screen(rt::Container& parent, std::string name) : parent_(parent), name_(std::move(name)) {}

Screen::~Screen() {
    // A screen is destroyed before it is dropped; should one not be, nothing of it may stay
    // registered on the runtime.
    if (rt::hasCurrent()) {
        rt::current().stage.removeFrameHandlersOf(this);
        unwireAll();
        removeFade();
    }
}

// A stand-alone press event, so that a back action can call the same click method as a real press.
rt::PointerEvent Screen::syntheticPress() { return rt::PointerEvent(rt::pointer::DOWN, {}, {}); }

// Answers from the wiring record, not from the button. An expired entry locks to null and so never
// matches.
bool Screen::isWired(const rt::DisplayObject& button) const {
    return std::any_of(wiring_.begin(), wiring_.end(),
                       [&](const Wiring& w) { return w.target.lock().get() == &button; });
}

bool Screen::hasFrameHandler(std::string_view name) const {
    return rt::hasCurrent() && rt::current().stage.hasFrameHandler(this, name);
}

// The screen keeps no record of this clip: the caller must hold the pointer and pass it to
// dropClip later.
rt::ClipPtr Screen::addClip(std::string_view symbol, bool aspectFrame) {
    rt::ClipPtr clip = rt::current().catalogue.make(symbol);
    parent_.addChild(clip);
    if (aspectFrame) clip->showFrame(PhisicConstants::RAZRESHENIE_EKRANA);
    return clip;
}

// Takes the caller's pointer by reference and nulls it, so dropping twice does nothing.
void Screen::dropClip(rt::ClipPtr& clip) {
    if (!clip) return;
    if (rt::Container* parent = clip->parent()) parent->removeChild(clip.get());
    clip.reset();
}

// A dotted path such as "between_fly.next" reaches a nested child. A missing child throws, which
// is why callers can use the reference without a null test.
rt::DisplayObject& Screen::child(const rt::Clip& clip, std::string_view path) const {
    rt::DisplayObject* obj = clip.child(path);
    if (!obj)
        throw std::logic_error(name_ + ": the clip " + clip.symbolName() + " has no child " + std::string(path));
    return *obj;
}

rt::Clip& Screen::clipAt(const rt::Clip& clip, std::string_view path) const {
    rt::Clip* c = child(clip, path).asClip();
    if (!c)
        throw std::logic_error(name_ + ": the child " + std::string(path) + " of " + clip.symbolName() +
                               " is not a clip");
    return *c;
}

rt::TextField& Screen::textAt(const rt::Clip& clip, std::string_view path) const {
    rt::TextField* t = child(clip, path).asTextField();
    if (!t)
        throw std::logic_error(name_ + ": the child " + std::string(path) + " of " + clip.symbolName() +
                               " is not a text field");
    return *t;
}

// Fades ----------------------------------------------------------------------------------------

void Screen::layFade(const char* symbol) {
    // The slot holds one fade; without this the old one would stay on the layer with no pointer
    // left to remove it.
    removeFade();
    fades_ = rt::current().catalogue.make(symbol);
    parent_.addChild(fades_);
}

void Screen::removeFade() {
    if (!fades_) return;
    dropClip(fades_);
}

// Counter --------------------------------------------------------------------------------------

void Screen::attach(std::string_view name, std::function<void()> handler) {
    rt::current().stage.addFrameHandler(this, name, std::move(handler));
}

void Screen::detach(std::string_view name) {
    if (rt::hasCurrent()) rt::current().stage.removeFrameHandler(this, name);
}

// Nothing here decrements otchet: count has to do that and call endEntering with the same handler
// name, or the fade stays.
void Screen::beginEntering(std::string_view handler, std::function<void()> count) {
    leaving_ = false;
    layFade(FADE_OUT);
    otchet = PhisicConstants::FADES_TIME;
    attach(handler, std::move(count));
}

void Screen::endEntering(std::string_view handler) {
    removeFade();
    detach(handler);
}

// The code is carried in the counter itself: code 400 starts at 400 + FADES_TIME and is back at
// 400 after FADES_TIME steps of one, which tells count what to do. Codes must therefore lie
// further apart than FADES_TIME. Unwiring comes first so that a second press cannot start another
// leave.
void Screen::beginLeave(int32_t code, std::string_view handler, std::function<void()> count, bool swallowBack) {
    leaving_ = true;
    unwireAll();
    if (swallowBack) publishBack(BackKey::swallow);
    click();
    // The entering fade goes with its countdown: the counter now counts towards the action.
    removeFade();
    layFade(FADE_IN);
    otchet = code + PhisicConstants::FADES_TIME;
    attach(handler, std::move(count));
}

// Buttons --------------------------------------------------------------------------------------

void Screen::wire(rt::DisplayObject& button, std::string_view handler, std::function<void(rt::Event&)> press,
                  bool withClick) {
    // A repeated button and handler name keeps the first press function; to replace it, call
    // unwire before wiring again.
    if (button.hasListener(rt::pointer::DOWN, this, handler)) return;
    button.addEventListener(rt::pointer::DOWN, this, handler, [withClick, press = std::move(press)](rt::Event& e) {
        if (withClick) click();
        press(e);
    });
    // The weak pointer lets a dropped button die although it is still recorded.
    wiring_.push_back({button.weak_from_this(), std::string(handler)});
}

void Screen::unwire(rt::DisplayObject& button, std::string_view handler) {
    button.removeEventListener(rt::pointer::DOWN, this, handler);
    // Entries whose button is gone are cleared out on the way; other handlers on the same button
    // stay.
    std::erase_if(wiring_, [&](const Wiring& w) {
        auto target = w.target.lock();
        return !target || (target.get() == &button && w.handler == handler);
    });
}

void Screen::unwireAll() {
    std::vector<Wiring> all;
    // The record is emptied before the walk, so the loop runs over a private list that no call
    // made during removal can change.
    all.swap(wiring_);
    for (const Wiring& w : all) {
        if (auto target = w.target.lock()) target->removeEventListener(rt::pointer::DOWN, this, w.handler);
    }
}

// Shared controls ------------------------------------------------------------------------------

void Screen::publishBack(int32_t code) { PhisicConstants::ANDROID_BACK = code; }

void Screen::click() { Zvuki::PLAY(1); }

void Screen::playPress(rt::Clip& button) { button.playFrom(2); }

void Screen::showSound(rt::Clip& button) { button.showFrame(PhisicConstants::SOUND ? 1 : 2); }

void Screen::flipSound(rt::Clip& button) {
    // The setting changes first, because showSound picks its frame from it.
    PhisicConstants::SOUND = !PhisicConstants::SOUND;
    showSound(button);
    Zvuki::CHANGE_SOUND();
}

int32_t Screen::scoreFrameOnBuild() {
    return PhisicConstants::APPLE_SUB_ALLOW ? ScoreFrame::ready : ScoreFrame::refused;
}

void Screen::report(const std::string& type) { reportGameEvent(*this, name_, type); }

// Can be called repeatedly, and the screen can be built again afterwards. otchet and the published
// back code keep their values.
void Screen::tearDown() {
    leaving_ = false;
    removeFade();
    if (rt::hasCurrent()) rt::current().stage.removeFrameHandlersOf(this);
    unwireAll();
}

}  // namespace game
