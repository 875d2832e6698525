/*
 * Hosts one level at a time on a layer and drives it by frames and pointer input. Starting drops
 * the held level, builds the next through the registry and attaches listeners that stamp each
 * report with the current frame. Sounds are instead pulled from the runtime's growing record list
 * by syncSounds, so each action that may make a sound must sync before the frame number moves on.
 */
#include "game/levels/LevelSession.hpp"

#include "game/AllEvents.hpp"
#include "game/PhisicConstants.hpp"
#include "game/Zvuki.hpp"
#include "game/levels/LevelRegistry.hpp"
#include "runtime/runtime.hpp"

namespace game {

namespace {
// Event types the session listens to; a report of another type leaves no trace in reports().
constexpr const char* kReported[] = {"Win", "Loose", "TakeKey", "TakeCat", "RestartLevel"};
// The header declares pointerAt with a plain int, since this enum is known only here.
enum Which { Down, Up, Move, Click };
}  // namespace

LevelSession::LevelSession(std::shared_ptr<rt::Container> layer) : layer_(std::move(layer)) {
    if (!layer_) {
        layer_ = std::make_shared<rt::Container>();
        layer_->setName("levels");
        rt::current().stage.root().addChild(layer_);
        ownLayer_ = true;
    }
    // Skips what was recorded before the session existed, so old sounds are not credited to its
    // first level.
    soundsSeen_ = rt::current().sound.records().size();
}

LevelSession::~LevelSession() {
    dropLevel();
    // A layer passed in by the caller stays where it is; only one made here is taken off its
    // parent.
    if (rt::Container* parent = layer_->parent(); parent && ownLayer_) parent->removeChild(layer_.get());
}

std::optional<std::string> LevelSession::startAtPosition(int32_t position) {
    dropLevel();
    PhisicConstants::HINTS_BOO = false;
    MadeLevel made = LevelRegistry::makeAtPosition(position, *layer_);
    // By now the old level has been dropped and HINTS_BOO cleared, but frame_, reports_ and
    // sounds_ still hold the old level's values, since only attach resets them.
    if (!made) return made.error;
    PhisicConstants::CURRENT_LEVEL = position;
    attach(std::move(made.level));
    return std::nullopt;
}

std::optional<std::string> LevelSession::startLevel(int32_t id) {
    // Goes through the position so that CURRENT_LEVEL is set in the same way for both kinds of
    // start.
    if (std::optional<int32_t> position = LevelRegistry::positionOf(id)) return startAtPosition(*position);
    return "level id " + std::to_string(id) + " is outside 1..41";
}

void LevelSession::attach(std::unique_ptr<AllLevels> level) {
    level_ = std::move(level);
    frame_ = 0;
    reports_.clear();
    sounds_.clear();
    // Sounds of the construction belong to frame 0.
    for (const char* type : kReported) {
        level_->addEventListener(type, this, "report", [this](rt::Event& e) {
            reports_.push_back({e.type(), frame_, level_ && level_->destroyed()});
        });
    }
    syncSounds();
}

void LevelSession::dropLevel() {
    if (!level_) return;
    // Destroyed while the listeners are still on, so a report sent during the call is recorded.
    // They must go before the release, because the level may outlive this session and they capture
    // it.
    level_->destroy();
    level_->removeListenersOf(this);
    // The level may be on the stack below us (destroyed from its own report): release it once
    // the dispatch or tick has ended.
    rt::current().stage.releaseLater(std::move(level_));
}

void LevelSession::run(int32_t frames) {
    for (int32_t i = 0; i < frames; ++i) {
        // Raised before the step so that what happens in the first frame is stamped 1. Syncing
        // inside the loop matters too: done once after three frames, it would stamp all their
        // sounds 3.
        ++frame_;
        rt::current().step();
        syncSounds();
    }
}

void LevelSession::runTo(int32_t frame) {
    if (frame > frame_) run(frame - frame_);
}

std::optional<rt::Point> LevelSession::centreOf(std::string_view path) const {
    if (!level_ || !level_->scene()) return std::nullopt;
    const rt::DisplayObject* obj = level_->scene()->child(path);
    if (!obj) return std::nullopt;
    const rt::Rect box = obj->stageBounds();
    // An object without an area has no centre to press, which pointerAt turns into its own error
    // text.
    if (box.empty()) return std::nullopt;
    return rt::Point{box.x + box.width / 2, box.y + box.height / 2};
}

std::optional<std::string> LevelSession::pointerAt(std::string_view path, int which) {
    if (!level_ || !level_->scene()) return "no level scene to press " + std::string(path) + " on";
    rt::DisplayObject* obj = level_->scene()->child(path);
    if (!obj) return level_->scene()->symbolName() + " has no child " + std::string(path);
    const std::optional<rt::Point> p = centreOf(path);
    if (!p) return std::string(path) + " has no shape to press";
    rt::DisplayObject* hit = rt::current().stage.hitTarget(*p);
    rt::Container* asContainer = obj->asContainer();
    // A hit on a descendant counts as a hit on the container. Anything else means that another
    // object covers the centre, or that nothing there takes input, and no event is sent.
    if (hit != obj && !(asContainer && hit && asContainer->contains(hit))) {
        return "the centre of " + std::string(path) + " (" + std::to_string(p->x) + ", " +
               std::to_string(p->y) + ") lands on " + (hit ? hit->path() : std::string("nothing"));
    }
    switch (which) {
    case Down: pressAt(*p); break;
    case Up: releaseAt(*p); break;
    case Click:
        rt::current().stage.click(*p);
        syncSounds();
        break;
    default: moveAt(*p); break;
    }
    return std::nullopt;
}

std::optional<std::string> LevelSession::press(std::string_view path) { return pointerAt(path, Down); }
std::optional<std::string> LevelSession::release(std::string_view path) { return pointerAt(path, Up); }
std::optional<std::string> LevelSession::move(std::string_view path) { return pointerAt(path, Move); }
std::optional<std::string> LevelSession::click(std::string_view path) { return pointerAt(path, Click); }

rt::DisplayObject* LevelSession::pressAt(rt::Point p) {
    rt::DisplayObject* target = rt::current().stage.pointerDown(p);
    // Synced at once, or a sound caused by the press would be stamped with the next frame run.
    syncSounds();
    return target;
}

rt::DisplayObject* LevelSession::releaseAt(rt::Point p) {
    rt::DisplayObject* target = rt::current().stage.pointerUp(p);
    syncSounds();
    return target;
}

rt::DisplayObject* LevelSession::moveAt(rt::Point p) {
    rt::DisplayObject* target = rt::current().stage.pointerMove(p);
    syncSounds();
    return target;
}

bool LevelSession::hint() {
    if (PhisicConstants::HINTS_BOO || PhisicConstants::HINTS_INT <= 0) return false;
    // The flag is set even if the level has ended; in that case the hint is still granted and the
    // sound played. Within this class only startAtPosition clears it, and HINTS_INT is read but
    // not lowered.
    PhisicConstants::HINTS_BOO = true;
    // The document object hears "StartHint" only while the level plays.
    if (level_ && !level_->destroyed() && !level_->reported()) level_->START_HINT();
    Zvuki::PLAY(91);
    syncSounds();
    return true;
}

void LevelSession::soundButton() {
    if (PhisicConstants::LEV47_S) {
        PhisicConstants::LEV47_S = false;
    } else {
        PhisicConstants::SOUND = !PhisicConstants::SOUND;
        Zvuki::CHANGE_SOUND();
    }
    syncSounds();
}

void LevelSession::destroy() {
    // The pointer is kept, so dropLevel will call destroy on the same level again;
    // AllLevels::destroy has to bear a second call.
    if (level_) level_->destroy();
    syncSounds();
}

const std::vector<SessionSound>& LevelSession::sounds() {
    syncSounds();
    return sounds_;
}

std::vector<std::string> LevelSession::soundsAt(int32_t frame) {
    std::vector<std::string> names;
    // Goes through sounds() to pick up late records first; a sound started twice in the frame is
    // listed twice, in order.
    for (const SessionSound& s : sounds())
        if (s.frame == frame && s.record.kind == rt::SoundRecord::Kind::Play) names.push_back(s.record.sound);
    return names;
}

void LevelSession::syncSounds() {
    const auto& records = rt::current().sound.records();
    // With 12 records seen and only 3 now present, reading restarts at 0 and takes all 3.
    if (records.size() < soundsSeen_) soundsSeen_ = 0;  // someone cleared them
    for (; soundsSeen_ < records.size(); ++soundsSeen_) sounds_.push_back({frame_, records[soundsSeen_]});
}

}  // namespace game
