// The video room: the player watches a rewarded video to gain hints. The room shows the hint
// count, one video button whose frame tells the state of the rewarded video and a return
// button. The kit adapter requests and plays the video and grants the reward; the room only
// follows what the adapter reports, once per frame, and asks it to play. Its counter counts up:
// from 90 to 100 for the entering fade, from 490 to 500 for the leave.
#pragma once

#include <cstdint>

#include "game/screens/Screen.hpp"
#include "runtime/display.hpp"

namespace game {

class GnarlCinema : public Screen {
public:
    // Frames of the video button.
    struct VideoFrame {
        static constexpr int32_t waiting = 1;
        static constexpr int32_t ready = 2;
        static constexpr int32_t playing = 3;
        static constexpr int32_t none = 4;
    };
    // Room modes (PhisicConstants::SOST_GNARLCINEMA).
    static constexpr int32_t MODE_HINTS = 0;
    static constexpr int32_t MODE_NO_VIDEO = 3;
    // Frames of waiting after which the room gives up on a video.
    static constexpr int32_t WAIT_LIMIT = 1500;

    explicit GnarlCinema(rt::Container& parent);
    ~GnarlCinema() override;

    // Leaves the room; also the back action of code 12.
    void clickMAIN(const rt::Event& press = syntheticPress());
    void DESTROY();

    // What tests read.
    rt::Clip* clip() const { return _sprite.get(); }
    int32_t waitingFrames() const { return _waiting_for_reklama; }

private:
    static constexpr int32_t ENTERED = 100;
    static constexpr int32_t LEFT = 500;

    void fadeFrame();
    void stateFrame();
    void soundFrame();
    void reward();
    void clickStart();
    rt::Clip& startads() const;
    void showButton(int32_t frame);

    rt::ClipPtr _sprite;
    int32_t _tr = 0;
    bool _HAS_C = false;
    int32_t _waiting_for_reklama = 0;
    int32_t _SoundSucInt = 0;
};

}  // namespace game
