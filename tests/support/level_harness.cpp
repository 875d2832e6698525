/*
 * Plays a level from a table of rows and checks both what it does and what it leaves behind. For
 * each walkthrough, play builds a LevelWorld, starts the level, runs the session to each row's
 * frame, acts, and checks the row's expectation items with the parsing helpers here. Reports are
 * only collected on the way and compared as one list at the end. A successful start notes the
 * scene's objects through weak pointers; leftovers later tests these and the counts taken in the
 * constructor, so it belongs after destroy and one more frame. The game's class state is shared by
 * the whole process, so a world resets it at both ends of its life.
 */
#include "tests/support/level_harness.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <sstream>

#include "game/ClassState.hpp"
#include "game/PhisicConstants.hpp"

namespace leveltest {

using game::PhisicConstants;

rt::RuntimeOptions gameAssets() {
    rt::RuntimeOptions options;
    options.assets = std::filesystem::path(GNARL_SOURCE_DIR) / "assets";
    return options;
}

// World -----------------------------------------------------------------------------------------

LevelWorld::LevelWorld()
    : runtime_(std::make_unique<rt::Runtime>(gameAssets())) {
    // The session starts from the launch state.
    game::resetAllClassState();
    session_ = std::make_unique<game::LevelSession>();
    runtime_->random.reseed(1);
    // Counted once the session exists but before a level does, so whatever the session itself
    // registered belongs to the baseline and only later additions count as leftovers.
    baseHandlers_ = runtime_->stage.frameHandlerCount();
    baseRootListeners_ = runtime_->stage.root().listenerCount();
}

LevelWorld::~LevelWorld() {
    // The session goes before the runtime it plays on.
    session_.reset();
    // Reset here, between the two, so that the runtime still exists while the class state is
    // cleared and the next world does not inherit this one's values.
    game::resetAllClassState();
    runtime_.reset();
}

void LevelWorld::takenEarlier(const std::vector<int32_t>& keys, const std::vector<int32_t>& cats) {
    // Call this after construction, which resets the class state, and before the start if the
    // level is to be built with these slots taken.
    for (int32_t k : keys) PhisicConstants::TAKE_KEY(k);
    for (int32_t c : cats) PhisicConstants::TAKE_CAT(c);
}

std::string LevelWorld::startAtPosition(int32_t position) {
    std::optional<std::string> error = session_->startAtPosition(position);
    if (error) return *error;
    // Reached only on success, since noteScene uses the level and its scene without checking for
    // null.
    noteScene();
    return {};
}

std::string LevelWorld::startLevel(int32_t id) {
    std::optional<std::string> error = session_->startLevel(id);
    if (error) return *error;
    noteScene();
    return {};
}

namespace {
// Visits depth first, a parent before its children. The root has an empty path and adds no prefix,
// so its child lift is lift and the child kabina below that is lift.kabina.
void walk(rt::DisplayObject& obj, const std::string& path,
          const std::function<void(rt::DisplayObject&, const std::string&)>& fn) {
    fn(obj, path);
    if (rt::Container* c = obj.asContainer()) {
        for (const rt::DisplayPtr& child : c->children())
            walk(*child, path.empty() ? child->name() : path + "." + child->name(), fn);
    }
}
}  // namespace

// Keeps weak pointers so that the notes themselves hold nothing alive. Clearing first forgets the
// level noted before. Objects added to the scene during play are not in the list.
void LevelWorld::noteScene() {
    descendants_.clear();
    rt::Clip* scene = session_->level()->scene();
    scene_ = scene->weak_from_this();
    walk(*scene, "", [this](rt::DisplayObject& obj, const std::string& path) {
        descendants_.emplace_back(path.empty() ? "(scene)" : path, obj.weak_from_this());
    });
}

std::vector<std::string> LevelWorld::hotspots() const {
    std::vector<std::string> names;
    // Without a level or a scene the list is empty, so this can also be called before a start.
    if (!session_->level() || !session_->level()->scene()) return names;
    walk(*session_->level()->scene(), "", [&](rt::DisplayObject& obj, const std::string& path) {
        if (obj.name().rfind("z_", 0) == 0) names.push_back(path);
    });
    return names;
}

// Gathers every fault instead of stopping at the first, so one failing test shows all that was
// left.
std::vector<std::string> LevelWorld::leftovers() {
    std::vector<std::string> faults;
    rt::Stage& stage = runtime_->stage;
    if (stage.frameHandlerCount() != baseHandlers_)
        faults.push_back("per-frame handlers: " + std::to_string(stage.frameHandlerCount()) + ", before the level " +
                         std::to_string(baseHandlers_));
    if (stage.root().listenerCount() != baseRootListeners_) faults.push_back("listeners left on the stage root");
    if (session_->layer().listenerCount() != 0) faults.push_back("listeners left on the level layer");
    if (stage.dragTarget()) faults.push_back("a drag left: " + stage.dragTarget()->path());
    // The level object may outlive destroy, but it must have let go of its scene.
    if (game::AllLevels* level = session_->level(); level && level->scene()) faults.push_back("the scene is still held");
    if (auto scene = scene_.lock(); scene && scene->parent()) faults.push_back("the scene is still on the layer");
    for (const auto& [path, weak] : descendants_) {
        // An object already freed counts as gone; one still alive is a fault only if it has
        // listeners.
        if (auto obj = weak.lock(); obj && obj->listenerCount() != 0) faults.push_back("listener left on " + path);
    }
    if (auto ch = game::Zvuki::ambienceChannel(); ch && ch->playing()) faults.push_back("ambience still playing: " + ch->sound());
    if (auto ch = game::Zvuki::thirdChannel(); ch && ch->playing()) faults.push_back("third channel still playing: " + ch->sound());
    for (const rt::ChannelPtr& ch : runtime_->sound.activeChannels()) {
        // A sound that plays once may still be ringing out after the level is left, so only
        // looping ones count.
        if (ch->looping()) faults.push_back("looping sound left: " + ch->sound());
    }
    return faults;
}

// Walkthroughs ----------------------------------------------------------------------------------

namespace {

// Cuts at each comma, trims spaces and drops blank items, so an empty expectation gives no checks.
// An item can therefore hold spaces inside but no comma.
std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> items;
    std::string item;
    std::istringstream in(text);
    while (std::getline(in, item, ',')) {
        const auto b = item.find_first_not_of(' ');
        const auto e = item.find_last_not_of(' ');
        if (b != std::string::npos) items.push_back(item.substr(b, e - b + 1));
    }
    return items;
}

// A target written "@x,y": a stage point instead of a scene child.
std::optional<rt::Point> stagePoint(const std::string& target) {
    if (target.empty() || target[0] != '@') return std::nullopt;
    const auto comma = target.find(',');
    if (comma == std::string::npos) return std::nullopt;
    const std::string xs = target.substr(1, comma - 1), ys = target.substr(comma + 1);
    char* end = nullptr;
    const double x = std::strtod(xs.c_str(), &end);
    // On an empty text strtod stops at once on the terminator, which looks like a complete parse,
    // hence the separate test for empty. A rest such as the px in 12px fails on the end pointer.
    if (xs.empty() || *end != '\0') return std::nullopt;
    const double y = std::strtod(ys.c_str(), &end);
    if (ys.empty() || *end != '\0') return std::nullopt;
    return rt::Point{x, y};
}

// A press, release or move at a scene child or a stage point; an error text on failure.
std::optional<std::string> pointerAct(game::LevelSession& s, Act act, const std::string& target) {
    if (!target.empty() && target[0] == '@') {
        std::optional<rt::Point> p = stagePoint(target);
        // Only a target without a comma is tried as a scene path, so a mistyped point such as
        // @12,x is an error and is not looked up as a child.
        if (!p && target.find(',') == std::string::npos) p = s.centreOf(target.substr(1));
        if (!p) return "bad stage point or no scene child " + target;
        if (act == Act::Press) s.pressAt(*p);
        else if (act == Act::Release) s.releaseAt(*p);
        else s.moveAt(*p);
        return std::nullopt;
    }
    if (act == Act::Press) return s.press(target);
    if (act == Act::Release) return s.release(target);
    return s.move(target);
}

// Succeeds only if the whole text is a number: 12x is refused, though out then already holds 12.
// Leading spaces and a plus sign are refused too.
bool toInt(std::string_view text, int32_t& out) {
    auto res = std::from_chars(text.data(), text.data() + text.size(), out);
    return res.ec == std::errc() && res.ptr == text.data() + text.size();
}

const char* actName(Act act) {
    switch (act) {
    case Act::None: return "check";
    case Act::Press: return "press";
    case Act::Release: return "release";
    case Act::Move: return "move";
    case Act::Click: return "click";
    case Act::MoveTo: return "move to";
    case Act::Hint: return "hint";
    case Act::SoundButton: return "sound button";
    case Act::Destroy: return "destroy";
    }
    return "?";
}

// Flags come back as 1 or 0 so that one NAME=number form serves them and the sums. An empty result
// means the name is not shared state, and play goes on to the level's counters and then the
// scene's clips.
std::optional<int32_t> sharedState(const std::string& name) {
    if (name == "HINTS_BOO") return PhisicConstants::HINTS_BOO ? 1 : 0;
    if (name == "KEYS_SUMMA") return PhisicConstants::KEYS_SUMMA;
    if (name == "CATS_SUMMA") return PhisicConstants::CATS_SUMMA;
    if (name == "SOUND") return PhisicConstants::SOUND ? 1 : 0;
    if (name == "LEV47_S") return PhisicConstants::LEV47_S ? 1 : 0;
    return std::nullopt;
}

bool toReal(std::string_view text, double& out) {
    auto res = std::from_chars(text.data(), text.data() + text.size(), out);
    return res.ec == std::errc() && res.ptr == text.data() + text.size();
}

// "x,y" as a stage point.
std::optional<rt::Point> toPoint(const std::string& text) {
    // The parts are read without skipping blanks, so 646,607 is a point but a space after the
    // comma makes it fail.
    const auto comma = text.find(',');
    rt::Point p;
    if (comma == std::string::npos || !toReal(std::string_view(text).substr(0, comma), p.x) ||
        !toReal(std::string_view(text).substr(comma + 1), p.y))
        return std::nullopt;
    return p;
}

// The words of an item after its first word.
std::vector<std::string> words(const std::string& item) {
    // For the item at ezh 646 607 this gives ezh, 646 and 607; the leading keyword is read and
    // dropped.
    std::vector<std::string> out;
    std::istringstream in(item);
    std::string w;
    in >> w;
    while (in >> w) out.push_back(w);
    return out;
}

// The level's own counters, by name.
std::optional<int32_t> levelCounter(const game::AllLevels* level, const std::string& name) {
    if (!level) return std::nullopt;
    const auto c = level->counters();
    if (name == "SOST") return c.SOST;
    if (name == "HINT") return c.HINT;
    if (name == "otchet") return c.otchet;
    if (name == "r1") return c.r1;
    return std::nullopt;
}

// Compares by frame alone. With the stable sort in play, reports of one frame keep the order in
// which the rows name them, so that order is checked as well.
struct Expected {
    std::string type;
    int32_t frame;
    bool operator<(const Expected& o) const { return frame < o.frame; }
};

}  // namespace

void PrintTo(const Walkthrough& walk, std::ostream* os) { *os << walk.name; }

void play(const Walkthrough& walk) {
    SCOPED_TRACE("walkthrough \"" + walk.name + "\", position " + std::to_string(walk.position));
    LevelWorld world;
    game::LevelSession& s = world.session();
    world.takenEarlier(walk.keysTaken, walk.catsTaken);
    // Replaces the world's fixed seed, and must come before the start so that draws made during
    // the build use it.
    if (walk.seed) world.runtime().random.reseed(*walk.seed);
    const std::string error = world.startAtPosition(walk.position);
    ASSERT_EQ(error, "");

    std::vector<Row> rows = walk.rows;
    // Stable, so that rows for the same frame, such as a press and its release, are played as
    // written.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.at < b.at; });

    std::vector<Expected> expected;
    // The latest frame named by a row or an expected report; the tail is counted from it.
    int32_t last = 0;
    bool destroyed = false;
    for (const Row& row : rows) {
        SCOPED_TRACE("row: at " + std::to_string(row.at) + " " + actName(row.act) + " " + row.target + " -> " + row.expect);
        ASSERT_GE(row.at, s.frame()) << "rows must not go back in time";
        s.runTo(row.at);
        last = std::max(last, row.at);
        // Taken after runTo, so that sounds started by the frames on the way are not credited to
        // the action.
        const size_t soundsBefore = s.sounds().size();
        // Stays false on rows other than Hint, so granted and refused tell something only there.
        bool granted = false;
        switch (row.act) {
        case Act::None: break;
        case Act::Press:
        case Act::Release:
        case Act::Move:
            if (auto e = pointerAct(s, row.act, row.target)) ADD_FAILURE() << *e;
            break;
        case Act::Click:
            if (auto e = s.click(row.target)) ADD_FAILURE() << *e;
            break;
        case Act::MoveTo:
            if (auto p = toPoint(row.target)) s.moveAt(*p);
            else ADD_FAILURE() << "bad stage point " << row.target;
            break;
        case Act::Hint: granted = s.hint(); break;
        case Act::SoundButton: s.soundButton(); break;
        case Act::Destroy:
            s.destroy();
            destroyed = true;
            break;
        }
        // What the action started, or for a check what the frame started.
        std::vector<std::string> started;
        const auto& sounds = s.sounds();
        if (row.act == Act::None) {
            started = s.soundsAt(row.at);
        } else {
            // With 4 records before the action and 6 after it, entries 4 and 5 are looked at, and
            // only those that start a sound are kept.
            for (size_t i = soundsBefore; i < sounds.size(); ++i)
                if (sounds[i].record.kind == rt::SoundRecord::Kind::Play) started.push_back(sounds[i].record.sound);
        }
        // The order of the tests below matters. An @ anywhere makes the item a report, and the
        // plain name=number form comes after the keyword forms because a text item may hold an
        // equals sign too. A failed item does not stop the ones after it.
        for (const std::string& item : split(row.expect)) {
            int32_t n = 0;
            if (auto at = item.find('@'); at != std::string::npos) {
                if (!toInt(std::string_view(item).substr(at + 1), n)) {
                    ADD_FAILURE() << "bad report item " << item;
                    continue;
                }
                // Win@655 becomes type Win and frame 655. It is not checked yet, as that frame may
                // still lie ahead.
                expected.push_back({item.substr(0, at), n});
                last = std::max(last, n);
            } else if (item.rfind("sound ", 0) == 0) {
                const std::string name = item.substr(6);
                EXPECT_TRUE(std::find(started.begin(), started.end(), name) != started.end())
                    << name << " not started; started: " << testing::PrintToString(started);
            } else if (item.rfind("ambience ", 0) == 0) {
                const std::string name = item.substr(9);
                auto ch = game::Zvuki::ambienceChannel();
                const std::string playing = ch && ch->playing() ? ch->sound() : "none";
                EXPECT_EQ(playing, name) << "the ambience";
            } else if (item.rfind("third ", 0) == 0) {
                auto ch = game::Zvuki::thirdChannel();
                const std::string playing = ch && ch->playing() ? ch->sound() : "none";
                EXPECT_EQ(playing, item.substr(6)) << "the third channel";
            } else if (item.rfind("text ", 0) == 0 && item.find('=') != std::string::npos) {
                // In text howmany=0/100 the first equals sign is at index 12, so the path is the 7
                // characters from index 5, and the rest from index 13 is the wanted text.
                const std::string path = item.substr(5, item.find('=') - 5);
                rt::Clip* scene = s.level() ? s.level()->scene() : nullptr;
                rt::TextField* field = scene ? scene->text(path) : nullptr;
                if (!field) ADD_FAILURE() << "no text field " << path << " in the scene";
                else EXPECT_EQ(field->text(), item.substr(item.find('=') + 1)) << path;
            } else if (item.rfind("text ", 0) == 0) {
                const std::vector<std::string> w = words(item);
                rt::Clip* scene = s.level() ? s.level()->scene() : nullptr;
                rt::TextField* field = scene && !w.empty() ? scene->text(w[0]) : nullptr;
                // Only one word after the path is compared, so a text with spaces needs the form
                // with the equals sign.
                if (!field) ADD_FAILURE() << "no text field in " << item;
                else EXPECT_EQ(field->text(), w.size() > 1 ? w[1] : std::string()) << w[0];
            } else if (item.rfind("at ", 0) == 0) {
                const std::vector<std::string> w = words(item);
                rt::Clip* scene = s.level() ? s.level()->scene() : nullptr;
                rt::DisplayObject* obj = scene && w.size() == 3 ? scene->child(w[0]) : nullptr;
                double x = 0, y = 0;
                if (!obj || !toReal(w[1], x) || !toReal(w[2], y)) {
                    ADD_FAILURE() << "bad item " << item;
                } else {
                    // Positions are compared exactly, while the volume below is allowed a tiny
                    // rounding difference.
                    EXPECT_EQ(obj->x(), x) << w[0];
                    EXPECT_EQ(obj->y(), y) << w[0];
                }
            } else if (item.rfind("volume ", 0) == 0) {
                const std::vector<std::string> w = words(item);
                double v = 0;
                if (w.size() != 2 || (w[0] != "ambience" && w[0] != "third") || !toReal(w[1], v)) {
                    ADD_FAILURE() << "bad item " << item;
                } else {
                    auto ch = w[0] == "ambience" ? game::Zvuki::ambienceChannel() : game::Zvuki::thirdChannel();
                    if (!ch || !ch->playing()) ADD_FAILURE() << "the " << w[0] << " channel plays nothing";
                    else EXPECT_NEAR(ch->transform().volume, v, 1e-9) << "the " << w[0] << " volume";
                }
            } else if (item == "silent") {
                EXPECT_TRUE(started.empty()) << "started: " << testing::PrintToString(started);
            } else if (item == "granted" || item == "refused") {
                EXPECT_EQ(granted, item == "granted");
            } else if (auto eq = item.find('='); eq != std::string::npos) {
                const std::string name = item.substr(0, eq);
                if (!toInt(std::string_view(item).substr(eq + 1), n)) {
                    ADD_FAILURE() << "bad item " << item;
                } else if (auto value = sharedState(name)) {
                    EXPECT_EQ(*value, n) << name;
                } else if (auto counter = levelCounter(s.level(), name)) {
                    EXPECT_EQ(*counter, n) << name;
                } else {
                    rt::Clip* scene = s.level() ? s.level()->scene() : nullptr;
                    // her=2 is neither shared state nor a counter, so it asks for clip her at
                    // frame 2. A clip named like one of those values cannot be reached this way.
                    rt::Clip* c = !scene ? nullptr : name == "scene" ? scene : scene->clip(name);
                    if (!c) ADD_FAILURE() << "no clip " << name << " in the scene";
                    else EXPECT_EQ(c->currentFrame(), n) << name;
                }
            } else {
                ADD_FAILURE() << "unknown expectation item \"" << item << "\"";
            }
        }
    }
    // With a last frame of 655 and a tail of 100 the play runs on to frame 755, so a stray report
    // up to there still lands in the list.
    s.runTo(last + walk.tail);

    std::stable_sort(expected.begin(), expected.end());
    std::vector<std::string> want, got;
    for (const Expected& e : expected) want.push_back(e.type + "@" + std::to_string(e.frame));
    for (const game::SessionReport& r : s.reports()) {
        got.push_back(r.type + "@" + std::to_string(r.frame));
        EXPECT_FALSE(r.afterDestroy) << r.type << " dispatched after destroy";
    }
    // Comparing the whole lists catches a missing, an extra, a late and a misordered report alike.
    EXPECT_EQ(got, want) << "the reports of the play";

    // Counted before the closing destroy, so a report sent by destroy itself also fails the last
    // check.
    const size_t reportsBefore = s.reports().size();
    if (!destroyed) s.destroy();
    // leftovers expects one frame to have run since destroy.
    s.run(1);
    EXPECT_EQ(world.leftovers(), std::vector<std::string>{});
    // Further frames give anything still alive a chance to report, which the count below would
    // show.
    s.run(50);
    EXPECT_EQ(s.reports().size(), reportsBefore) << "reports after destroy";
}

}  // namespace leveltest
