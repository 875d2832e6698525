// The pattern every screen of the game follows: one clip on the layer given to it, shown at the
// aspect class's frame; a fade slot for the uncovering fade it enters under and the covering
// fade it leaves under; one frame counter `otchet` whose action codes say what happens once a
// covering fade is complete; buttons that act on pointer press and are live exactly while their
// press listener is attached; the back-key code of its state; and a destroy that leaves nothing
// of the screen behind. A screen reports each decision by dispatching an AllEvents on itself.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display.hpp"
#include "runtime/events.hpp"

namespace game {

// The four frames of a score button.
struct ScoreFrame {
    static constexpr int32_t ready = 1;
    static constexpr int32_t busy = 2;
    static constexpr int32_t error = 3;
    static constexpr int32_t refused = 4;
};

class Screen : public rt::EventDispatcher {
public:
    static constexpr const char* FADE_IN = "fade_in";    // covering: laid over a screen being left
    static constexpr const char* FADE_OUT = "fade_out";  // uncovering: laid over a screen entered

    ~Screen() override;
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // The press the document passes to a screen's public press handlers when it runs them as
    // back actions.
    static rt::PointerEvent syntheticPress();

    // What tests and the trace read; nothing of the game decides by them.
    int32_t counter() const { return otchet; }
    rt::Clip* fadeClip() const { return fades_.get(); }
    const std::string& screenName() const { return name_; }
    // True while the object's press listener on the button is attached.
    bool isWired(const rt::DisplayObject& button) const;
    size_t wiredCount() const { return wiring_.size(); }
    bool hasFrameHandler(std::string_view name) const;
    // From the start of a leave until the screen is entered again or destroyed.
    bool leaving() const { return leaving_; }

protected:
    // `name` is the screen's name in the trace ("MainMenu").
    Screen(rt::Container& parent, std::string name);

    rt::Container& parentLayer() const { return parent_; }

    // The frame counter; action codes are far above FADES_TIME.
    int32_t otchet = 0;

    // Makes a clip of the symbol and adds it on top of the parent layer; `aspectFrame` moves it
    // to the frame of PhisicConstants::RAZRESHENIE_EKRANA.
    rt::ClipPtr addClip(std::string_view symbol, bool aspectFrame = true);
    // Takes a clip off its layer and forgets it (nothing when it is none).
    static void dropClip(rt::ClipPtr& clip);

    // A named child of a screen clip; a missing one, or one of the wrong kind, is a fault of the
    // catalogue and throws std::logic_error naming the screen, the symbol and the path.
    rt::DisplayObject& child(const rt::Clip& clip, std::string_view path) const;
    rt::Clip& clipAt(const rt::Clip& clip, std::string_view path) const;
    rt::TextField& textAt(const rt::Clip& clip, std::string_view path) const;

    // The fade slot: at most one fade clip, added on top of the parent layer.
    void layFade(const char* symbol);
    void removeFade();
    bool hasFade() const { return fades_ != nullptr; }

    // Per-frame handlers of the screen, by name.
    void attach(std::string_view name, std::function<void()> handler);
    void detach(std::string_view name);

    // Entering: a fade_out over the screen, otchet = FADES_TIME and the counting handler attached.
    void beginEntering(std::string_view handler, std::function<void()> count);
    // The end of the entering fade (otchet at 0): the fade goes and the handler is detached.
    void endEntering(std::string_view handler);

    // Leaving with action code `code`: every button unwired, back-key code -1 unless told not to,
    // the click, an entering fade still on removed, a fade_in laid, otchet = code + FADES_TIME and
    // the counting handler attached. The handler performs the action when otchet equals `code`.
    void beginLeave(int32_t code, std::string_view handler, std::function<void()> count, bool swallowBack = true);

    // Buttons. A press listener (pointer down) under the handler name; with `click` the press
    // first plays the interface click. Wiring the same button and name again does nothing.
    void wire(rt::DisplayObject& button, std::string_view handler, std::function<void(rt::Event&)> press,
              bool click = false);
    void unwire(rt::DisplayObject& button, std::string_view handler);
    void unwireAll();

    // Publishes the back-key code of the screen's state.
    static void publishBack(int32_t code);
    // The interface click (only while sound is on).
    static void click();
    // A button that stays on screen plays its press animation.
    static void playPress(rt::Clip& button);

    // Sound button: frame 1 sound on, frame 2 off.
    static void showSound(rt::Clip& button);
    // Flips the setting, shows it and applies it to the channels; no click.
    static void flipSound(rt::Clip& button);

    // A score button's frame when its screen is built: ready, or refused while not allowed.
    static int32_t scoreFrameOnBuild();

    // Dispatches the decision as an AllEvents on this screen (with its trace line).
    void report(const std::string& type);

    // Everything of the pattern a destroy undoes: the fade, every per-frame handler, every press
    // listener. The screen's own clips are dropped by the screen.
    void tearDown();

private:
    struct Wiring {
        std::weak_ptr<rt::DisplayObject> target;
        std::string handler;
    };

    rt::Container& parent_;
    std::string name_;
    rt::ClipPtr fades_;
    std::vector<Wiring> wiring_;
    bool leaving_ = false;
};

}  // namespace game
