// The level-pack screen: the five pack levels (play positions 36 to 40), opened one after
// another as the pack is played, with the bonus tiles, total score, score buttons, sound,
// video-room and sibling-titles buttons of the level-select screen. Built anew each time the
// pack is opened and destroyed when it is left.
#pragma once

#include <cstdint>

#include "game/screens/MenuScreen.hpp"

namespace game {

class LevelPack : public MenuScreen {
public:
    // Action codes of the counter.
    static constexpr int32_t TO_MENU = 400;
    static constexpr int32_t TO_LEVEL = 800;
    static constexpr int32_t TO_CINEMA = 1000;

    // Builds and shows the screen in its entering state; the document publishes its back-key
    // code (20).
    explicit LevelPack(rt::Container& layer);
    ~LevelPack() override;

    // Leaves for the menus; the back action of code 20.
    void clickRetMain(const rt::Event& press = syntheticPress());
    void CHANGE_SUBMIT(int32_t frame);
    void CHANGE_VIEW(int32_t frame);
    void DESTROY();

    rt::Clip* clip() const { return select.get(); }

private:
    void renderSelect();
    void leave(int32_t code);
    void choose(int32_t position);
    void clickPack(rt::Clip& tile, int32_t position);

    rt::ClipPtr select;
};

}  // namespace game
