// The base of every level: the scene clip, the counters, the hint protocol, the key and cat
// pickups, and the machinery every level script shares (hotspot wiring and disarming, the
// per-frame counter and its hooks, the report-once rule and the clean-up order). A level script
// holds only its own hotspots, timeline, hint mapping and sounds.
//
// One frame of a level is one run of its per-frame handler render1, in this order:
//   1. beforeCount()   every frame, whatever the counter form (a cool-down of the level's own);
//   2. the count       every frame, but in the form WhileNonZero only while otchet > 0: ++otchet,
//                      except in the form ByLevel, whose timeline() moves otchet itself;
//   3. timeline()      in every frame in which the count ran, right after it;
//   4. everyFrame()    every frame, counted or not (a second timer), unless the level has by
//                      then reported, been destroyed or removed render1.
// A report or destroy in steps 1 to 3 may end the level's life; step 4 then does not run.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display.hpp"
#include "runtime/events.hpp"

namespace game {

class AllLevels : public rt::EventDispatcher {
public:
    // The forms of the per-frame counter render1.
    enum class Counting {
        EveryFrame,    // started by the press that opens a branch
        WhileNonZero,  // started by the constructor; counts only while otchet > 0
        ByLevel,       // the level's timeline() moves otchet itself (counting down, other idles)
    };

    ~AllLevels() override;

    // Called once when the level is left; the object is not used afterwards.
    void destroy();
    // Shows the hint of the current stage; the overlay has already set HINTS_BOO.
    void START_HINT();

    // What the harness, the sweeps and the trace read; nothing of the game decides by them.
    struct Counters {
        int32_t r1, otchet, SOST, HINT;
    };
    Counters counters() const { return {r1, otchet, SOST, HINT}; }
    const std::string& className() const { return className_; }
    rt::Clip* scene() const { return _sprite.get(); }
    bool decided() const { return decided_; }
    bool reported() const { return reported_; }
    bool destroyed() const { return destroyed_; }
    std::optional<int32_t> keySlot() const;
    std::optional<int32_t> catSlot() const;

protected:
    // `className` names the level in the trace ("Level61").
    explicit AllLevels(std::string className);

    // Base fields, visible to the level scripts.
    rt::ClipPtr _sprite;
    int32_t r1 = 0;
    int32_t otchet = 0;
    int32_t SOST = 0;
    int32_t HINT = 0;
    int32_t _keyNumber = 0;
    int32_t _catNumber = 0;

    // ---- Scene and children ------------------------------------------------------------------
    // Makes the scene clip from its symbol and adds it on top of the layer.
    void makeScene(rt::Container& layer, std::string_view symbol);
    // The scene child at a dotted path; a missing child is a fault of the catalogue.
    rt::DisplayObject& child(std::string_view path) const;
    rt::Clip& clip(std::string_view path) const;

    // A hotspot: hand cursor on and `press` on pointer down, identified by the handler name.
    void wire(std::string_view path, std::string_view handler, std::function<void()> press);
    template <class L>
    void wire(std::string_view path, std::string_view handler, void (L::*press)()) {
        L* self = static_cast<L*>(this);
        wire(path, handler, [self, press] { (self->*press)(); });
    }
    // A hotspot, as wire(), whose handler is given the stage point of the press.
    void wireAt(std::string_view path, std::string_view handler, std::function<void(rt::Point)> press);
    // Disarms one hotspot: its handlers removed and the hand cursor off.
    void disarm(std::string_view path);
    bool armed(std::string_view path) const;
    // Any other pointer listener of the level (releases on the scene, moves on the stage root),
    // removed by DEL_LIS with the hotspots.
    void listen(rt::DisplayObject& target, std::string_view type, std::string_view handler,
                std::function<void(rt::Event&)> fn);
    // A pointer listener, as listen(), whose handler is given the stage point of the event.
    void listenAt(rt::DisplayObject& target, std::string_view type, std::string_view handler,
                  std::function<void(rt::Point)> fn);
    void unlisten(rt::DisplayObject& target, std::string_view type, std::string_view handler);
    // Disarms every hotspot and pointer listener the level wired through wire() and listen().
    virtual void DEL_LIS();

    // A scene child follows the pointer, keeping the offset it had at the press.
    void dragChild(std::string_view path);
    // Ends a drag of the level's own scene, and no one else's.
    void stopDragging();

    // ---- Counting and timeline (the order of one frame is at the top of this file) -----------
    // The per-frame handler render1, in one of the counter forms.
    void startRender(Counting form);
    void stopRender();
    bool rendering() const;
    // Step 1: a cool-down of the level's own that also runs while the level is idle. It must not
    // end the level.
    virtual void beforeCount() {}
    // Step 3: steps at exact values of `otchet`.
    virtual void timeline() {}
    // Step 4: work that runs in every frame after the count, whether the counter counts or not.
    virtual void everyFrame() {}

    // ---- Hints -------------------------------------------------------------------------------
    // The hint protocol: shows stage `show` while HINTS_BOO is set, makes `next` current, then
    // HINTS_OVER(mode). Levels change what showing means through showHint.
    virtual void HINTS_FUNCITON(int32_t show, int32_t next, int32_t mode);
    // Mode 2 frees the hint button, mode 3 locks it until the level ends; others change nothing.
    void HINTS_OVER(int32_t mode);
    // Moves the hint clip(s) to stage `show`; the default is the common layout on child `hint`.
    virtual void showHint(int32_t show);
    // The common hint layout on one clip: frame 1 nothing, stage k at frame k + 2.
    static void showCommonHint(rt::Clip& hint, int32_t show);

    // ---- Pickups -----------------------------------------------------------------------------
    void KEYS_START(int32_t slot);
    void DESTROY_KEYS();
    void CAT_START(int32_t slot);
    void DESTROY_CATS();

    // ---- Reporting ---------------------------------------------------------------------------
    // The deciding press: no hotspot but the pickups, and no hint request, can follow it.
    void decidingPress(int32_t show = 10, int32_t next = 10);
    // Reports a win or a loss: once at most and never after destroy; render1 is removed first.
    void reportWin();
    void reportLoss();
    // Reports any other event of the level (Level58's restart) once, on the same terms.
    void reportOnce(const std::string& type);

    // ---- Sound channels ----------------------------------------------------------------------
    // The level's own channels, remembered so that the clean-up stops what was used.
    void startAmbience(int32_t number);
    void stopAmbience();
    void playThird(int32_t number);
    void stopThird();
    void setLevelVolume(double volume);

    // ---- Clean-up ----------------------------------------------------------------------------
    // Clean-up in the common order: DEL_LIS, the level's own drag, the armed pickups (while the
    // scene is held), the sound channels the level used, the per-frame handler, the scene clip,
    // the level's arrays. A level with more to undo overrides it and calls this version last.
    virtual void cleanUpBeforeRemoving();
    // Empties the level's own arrays, last step of the clean-up.
    virtual void emptyArrays() {}

private:
    struct Wiring {
        std::weak_ptr<rt::DisplayObject> target;
        std::string type;
        std::string handler;
        bool hotspot;
    };

    void render1();
    void TakeKey();
    void TakeCAT();
    void stopPickup(const char* hotspot, const char* handler);
    void forgetAllWiring();

    std::string className_;
    std::vector<Wiring> wiring_;
    Counting form_ = Counting::EveryFrame;
    bool keyArmed_ = false;
    bool catArmed_ = false;
    bool usedAmbience_ = false;
    bool usedThird_ = false;
    bool usedVolume_ = false;
    bool decided_ = false;
    bool reported_ = false;
    bool destroyed_ = false;
    // Cleared by the destructor: render1 learns that a report dropped the level.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
