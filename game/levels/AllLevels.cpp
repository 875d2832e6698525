/*
 * Runs what levels have in common: a scene made on a layer, handlers bound to its named children,
 * a frame counter that drives a timeline, hints, two pickups and the report of the result.
 * makeScene has to come first, because looking up a child without a scene throws. Listeners added
 * through wire, wireAt and listen are recorded in one list so they can be removed together, while
 * the pickups' listeners stay outside it and have their own removal. Presses and frames lead to a
 * single win or loss report, after which the counter stops, and destroy undoes the rest.
 */
#include "game/levels/AllLevels.hpp"

#include <stdexcept>

#include "game/AllEvents.hpp"
#include "game/PhisicConstants.hpp"
#include "game/Zvuki.hpp"
#include "runtime/runtime.hpp"

namespace game {

namespace {
constexpr const char* kRender = "render1";
constexpr int32_t kNoStage = 10;  // HINT value of "no current stage"
}  // namespace

AllLevels::AllLevels(std::string className) : className_(std::move(className)) {}

// The flag outlives the object: a render1 call still on the stack holds its own pointer to it and
// reads false there instead of touching members that are gone.
AllLevels::~AllLevels() {
    *alive_ = false;
    // A level is destroyed before it is dropped; should one not be, nothing of it may stay
    // registered on the runtime.
    if (!destroyed_ && rt::hasCurrent()) {
        rt::current().stage.removeFrameHandlersOf(this);
        forgetAllWiring();
        stopPickup("z_key", "TakeKey");
        stopPickup("z_cat", "TakeCAT");
    }
}

void AllLevels::destroy() {
    if (destroyed_) return;
    // Set before the cleanup, so a nested destroy returns at once and startRender and reportOnce
    // refuse from here on.
    destroyed_ = true;
    cleanUpBeforeRemoving();
}

// Mode 1 matches neither branch of HINTS_OVER, so this redraws the current stage and leaves both
// HINT and the hints switch as they were.
void AllLevels::START_HINT() { HINTS_FUNCITON(HINT, HINT, 1); }

std::optional<int32_t> AllLevels::keySlot() const {
    return keyArmed_ ? std::optional<int32_t>(_keyNumber) : std::nullopt;
}

std::optional<int32_t> AllLevels::catSlot() const {
    return catArmed_ ? std::optional<int32_t>(_catNumber) : std::nullopt;
}

void AllLevels::cleanUpBeforeRemoving() {
    DEL_LIS();
    // Removing the scene would end the drag too; the level ends what it started itself.
    stopDragging();
    // The pickups look up their hotspot through the scene, so they must be released before _sprite
    // is reset below. The armed flags keep out slots that were never chosen.
    if (keyArmed_) DESTROY_KEYS();
    if (catArmed_) DESTROY_CATS();
    if (usedAmbience_) Zvuki::STOP_GAME_DOP_CH();
    if (usedThird_) Zvuki::STOP_3();
    if (usedVolume_) Zvuki::END_LOUD1();
    stopRender();
    if (_sprite) {
        if (rt::Container* parent = _sprite->parent()) parent->removeChild(_sprite.get());
        _sprite.reset();
    }
    emptyArrays();
}

void AllLevels::HINTS_FUNCITON(int32_t show, int32_t next, int32_t mode) {
    // The switch is read before HINTS_OVER changes it: a call with mode 2 can still draw its hint,
    // and one with mode 3 affects only later calls. HINT advances even with hints off, so a later
    // START_HINT shows the right stage.
    if (PhisicConstants::HINTS_BOO) showHint(show);
    HINT = next;
    HINTS_OVER(mode);
}

void AllLevels::HINTS_OVER(int32_t mode) {
    if (mode == 2) PhisicConstants::HINTS_BOO = false;
    if (mode == 3) PhisicConstants::HINTS_BOO = true;
}

void AllLevels::showHint(int32_t show) { showCommonHint(clip("hint"), show); }

void AllLevels::showCommonHint(rt::Clip& hint, int32_t show) {
    // Frame 1 is the fallback and stage n sits on frame n + 2. With 5 frames, stage 3 gives frame
    // 5, while stage 4 would need frame 6 and falls back to 1, as do negative stages and 10.
    const bool hasFrame = show >= 0 && show < kNoStage && show + 2 <= hint.totalFrames();
    hint.showFrame(hasFrame ? show + 2 : 1);
}

void AllLevels::DEL_LIS() { forgetAllWiring(); }

void AllLevels::forgetAllWiring() {
    for (const Wiring& w : wiring_) {
        // The list holds weak pointers, so a target that has already gone is skipped.
        if (auto target = w.target.lock()) {
            target->removeEventListener(w.type, this, w.handler);
            if (w.hotspot) target->setHandCursor(false);
        }
    }
    wiring_.clear();
}

// Pickups -------------------------------------------------------------------------------------

void AllLevels::KEYS_START(int32_t slot) {
    _keyNumber = slot;
    keyArmed_ = true;
    // Only a zero entry gets a listener; otherwise the clip goes straight to frame 75 and the
    // hotspot stays inert. The listener is not put in wiring_, so forgetAllWiring leaves the key
    // takeable.
    if (PhisicConstants::KEYS_ARRAY.at(slot) == 0) {
        child("z_key").addEventListener(rt::pointer::DOWN, this, "TakeKey",
                                        [this](rt::Event&) { TakeKey(); });
    } else {
        clip("gnarlkey").showFrame(75);
    }
}

void AllLevels::TakeKey() {
    // Removed first, so a second press cannot take the same key again.
    stopPickup("z_key", "TakeKey");
    PhisicConstants::TAKE_KEY(_keyNumber);
    clip("gnarlkey").playFrom(2);
    Zvuki::PLAY_PROMO(201);
    // Sent directly and not through reportOnce, so taking a key does not use up the level's one
    // result.
    reportGameEvent(*this, className_, AllEvents::TAKE_KEY);
}

void AllLevels::DESTROY_KEYS() {
    if (PhisicConstants::KEYS_ARRAY.at(_keyNumber) == 0) stopPickup("z_key", "TakeKey");
}

void AllLevels::CAT_START(int32_t slot) {
    _catNumber = slot;
    catArmed_ = true;
    if (PhisicConstants::CATS_ARRAY.at(slot) == 0) {
        child("z_cat").addEventListener(rt::pointer::DOWN, this, "TakeCAT",
                                        [this](rt::Event&) { TakeCAT(); });
    } else {
        clip("gnarlcat").showFrame(75);
    }
}

void AllLevels::TakeCAT() {
    stopPickup("z_cat", "TakeCAT");
    PhisicConstants::TAKE_CAT(_catNumber);
    clip("gnarlcat").playFrom(2);
    Zvuki::PLAY_PROMO(400);
    reportGameEvent(*this, className_, AllEvents::TAKE_CAT);
}

void AllLevels::DESTROY_CATS() {
    if (PhisicConstants::CATS_ARRAY.at(_catNumber) == 0) stopPickup("z_cat", "TakeCAT");
}

// Unlike child, this returns quietly when the scene or hotspot is missing, which matters because
// the destructor calls it and must not throw.
void AllLevels::stopPickup(const char* hotspot, const char* handler) {
    if (!_sprite) return;
    if (rt::DisplayObject* obj = _sprite->child(hotspot))
        obj->removeEventListener(rt::pointer::DOWN, this, handler);
}

// Scene and children --------------------------------------------------------------------------

void AllLevels::makeScene(rt::Container& layer, std::string_view symbol) {
    _sprite = rt::current().catalogue.make(symbol);
    layer.addChild(_sprite);
}

rt::DisplayObject& AllLevels::child(std::string_view path) const {
    rt::DisplayObject* obj = _sprite ? _sprite->child(path) : nullptr;
    if (!obj) {
        throw std::logic_error(className_ + ": the scene " +
                               (_sprite ? _sprite->symbolName() : std::string("(none)")) +
                               " has no child " + std::string(path));
    }
    return *obj;
}

rt::Clip& AllLevels::clip(std::string_view path) const {
    // An empty path means the scene itself; with no scene it falls through to child, which throws.
    if (path.empty() && _sprite) return *_sprite;
    rt::Clip* c = child(path).asClip();
    if (!c) throw std::logic_error(className_ + ": the scene child " + std::string(path) + " is not a clip");
    return *c;
}

void AllLevels::wire(std::string_view path, std::string_view handler, std::function<void()> press) {
    rt::DisplayObject& obj = child(path);
    obj.setHandCursor(true);
    obj.addEventListener(rt::pointer::DOWN, this, handler,
                         [press = std::move(press)](rt::Event&) { press(); });
    wiring_.push_back({obj.weak_from_this(), rt::pointer::DOWN, std::string(handler), true});
}

// Matches by object and not by path, and drops every hotspot handler on it. Listeners added
// through listen stay.
void AllLevels::disarm(std::string_view path) {
    rt::DisplayObject& obj = child(path);
    for (auto it = wiring_.begin(); it != wiring_.end();) {
        if (it->hotspot && it->target.lock().get() == &obj) {
            obj.removeEventListener(it->type, this, it->handler);
            it = wiring_.erase(it);
        } else {
            ++it;
        }
    }
    obj.setHandCursor(false);
}

bool AllLevels::armed(std::string_view path) const {
    const rt::DisplayObject* obj = _sprite ? _sprite->child(path) : nullptr;
    if (!obj) return false;
    for (const Wiring& w : wiring_)
        if (w.hotspot && w.target.lock().get() == obj) return true;
    return false;
}

void AllLevels::listen(rt::DisplayObject& target, std::string_view type, std::string_view handler,
                       std::function<void(rt::Event&)> fn) {
    target.addEventListener(type, this, handler, std::move(fn));
    wiring_.push_back({target.weak_from_this(), std::string(type), std::string(handler), false});
}

// Removes the record along with the listener; type, handler and target must all match for an entry
// to go.
void AllLevels::unlisten(rt::DisplayObject& target, std::string_view type, std::string_view handler) {
    target.removeEventListener(type, this, handler);
    for (auto it = wiring_.begin(); it != wiring_.end();) {
        if (!it->hotspot && it->target.lock().get() == &target && it->type == type &&
            it->handler == handler)
            it = wiring_.erase(it);
        else
            ++it;
    }
}

// Pointer points ------------------------------------------------------------------------------

namespace {
std::function<void(rt::Event&)> atStagePoint(std::function<void(rt::Point)> fn) {
    return [fn = std::move(fn)](rt::Event& e) {
        // Events that are not pointer events carry no stage point and are ignored.
        if (auto* pe = dynamic_cast<rt::PointerEvent*>(&e)) fn(pe->stagePoint);
    };
}
}  // namespace

void AllLevels::wireAt(std::string_view path, std::string_view handler, std::function<void(rt::Point)> press) {
    rt::DisplayObject& obj = child(path);
    obj.setHandCursor(true);
    obj.addEventListener(rt::pointer::DOWN, this, handler, atStagePoint(std::move(press)));
    wiring_.push_back({obj.weak_from_this(), rt::pointer::DOWN, std::string(handler), true});
}

void AllLevels::listenAt(rt::DisplayObject& target, std::string_view type, std::string_view handler,
                         std::function<void(rt::Point)> fn) {
    listen(target, type, handler, atStagePoint(std::move(fn)));
}

// Counting and timeline -----------------------------------------------------------------------

void AllLevels::startRender(Counting form) {
    if (destroyed_) return;
    form_ = form;
    rt::current().stage.addFrameHandler(this, kRender, [this] { render1(); });
}

void AllLevels::stopRender() {
    if (rt::hasCurrent()) rt::current().stage.removeFrameHandler(this, kRender);
}

bool AllLevels::rendering() const {
    return rt::hasCurrent() && rt::current().stage.hasFrameHandler(this, kRender);
}

void AllLevels::render1() {
    // A report in the timeline may end the level's life.
    const std::shared_ptr<bool> alive = alive_;
    beforeCount();
    // WhileNonZero rests at zero or below. If a press sets otchet to 1, the next frame raises it
    // to 2 before timeline runs, so timeline does not see 1 unless beforeCount alters the count.
    // ByLevel runs timeline each frame but leaves the counting to the level.
    if (form_ != Counting::WhileNonZero || otchet > 0) {
        if (form_ != Counting::ByLevel) ++otchet;
        timeline();
    }
    // The local flag must be tested first, since the other checks read members that may no longer
    // exist. The last one covers a timeline that stopped the counter itself.
    if (!*alive || reported_ || destroyed_ || !rendering()) return;
    everyFrame();
}

// Dragging ------------------------------------------------------------------------------------

void AllLevels::dragChild(std::string_view path) { rt::current().stage.startDrag(&child(path)); }

void AllLevels::stopDragging() {
    if (!rt::hasCurrent() || !_sprite) return;
    rt::Stage& stage = rt::current().stage;
    // Ends a drag only if its target lies in this scene, so one begun elsewhere goes on.
    if (stage.dragTarget() && _sprite->contains(stage.dragTarget())) stage.stopDrag();
}

// Reporting -----------------------------------------------------------------------------------

void AllLevels::decidingPress(int32_t show, int32_t next) {
    decided_ = true;
    DEL_LIS();
    HINTS_FUNCITON(show, next, 3);
}

void AllLevels::reportWin() { reportOnce(AllEvents::WIN); }
void AllLevels::reportLoss() { reportOnce(AllEvents::LOOSE); }

void AllLevels::reportOnce(const std::string& type) {
    if (reported_ || destroyed_) return;
    // The first result stands: a loss after a win is dropped. Flag and counter are settled before
    // the event goes out, because a listener may destroy the level in response.
    reported_ = true;
    stopRender();
    reportGameEvent(*this, className_, type);
}

// Sound channels ------------------------------------------------------------------------------

void AllLevels::startAmbience(int32_t number) {
    // Stays set even after stopAmbience, so the cleanup stops the channel again. The flags for the
    // third channel and the volume work the same way, and a level that used none leaves them
    // alone.
    usedAmbience_ = true;
    Zvuki::GAME_DOP_CH(number);
}

void AllLevels::stopAmbience() { Zvuki::STOP_GAME_DOP_CH(); }

void AllLevels::playThird(int32_t number) {
    usedThird_ = true;
    Zvuki::DOP_CH_3(number);
}

void AllLevels::stopThird() { Zvuki::STOP_3(); }

void AllLevels::setLevelVolume(double volume) {
    usedVolume_ = true;
    Zvuki::CHANGE_VOLUME_IN_LEVEL(volume);
}

}  // namespace game
