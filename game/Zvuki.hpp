// The sound manager: every sound of the game is played by number through the tables here, on the
// mixer of the current runtime. One-shot effects are not started while the player's sound setting
// is off; the three long-lived channels (music, ambience, third) play on at volume 0 instead, so
// they go on where they are when sound returns.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "runtime/sound.hpp"

namespace game {

// One entry of a sound table: a number and its library sound.
struct SoundNumber {
    int32_t number;
    std::string_view sound;
};

class Zvuki {
public:
    Zvuki() = delete;

    // One-shot interface sound (1 click, 91 hint), only while sound is on.
    static void PLAY(int32_t number);
    // One-shot sound of the one-shot table, only while sound is on.
    static void PLAY_PROMO(int32_t number);
    // Loops the ambience of the number on the ambience channel, replacing the one that plays.
    static void GAME_DOP_CH(int32_t number);
    static void STOP_GAME_DOP_CH();
    // Sets the level volume (negative: none) and applies it to the ambience.
    static void CHANGE_VOLUME_IN_LEVEL(double volume);
    // Clears the level volume without applying anything.
    static void END_LOUD1();
    // Plays a sound of the third-channel table once, replacing the one that plays there.
    static void DOP_CH_3(int32_t number);
    static void STOP_3();
    // Applies the player's sound setting to the three channels.
    static void CHANGE_SOUND();
    // Silences the three channels (the app went inactive).
    static void STOP_M();
    static void MAIN_MENU_MUSIC();
    // Stops the music and forgets the selection, so the next selection starts afresh.
    static void STOP_MUSIC();
    // Selects the music of the level at play position CURRENT_LEVEL.
    static void GAME_MUSIC();
    // -3 before any selection, -2 after STOP_MUSIC, else the music number last selected.
    static int32_t RETURN_NOMER();

    // The tables.
    static std::span<const SoundNumber> musicTable();
    static std::span<const SoundNumber> playTable();
    static std::span<const SoundNumber> promoTable();
    static std::span<const SoundNumber> ambienceTable();
    static std::span<const SoundNumber> thirdTable();
    // The sound of a number in a table, or nothing.
    static std::optional<std::string_view> find(std::span<const SoundNumber> table, int32_t number);

    // The long-lived channels as they are now (null: a channel that plays nothing).
    static rt::ChannelPtr musicChannel() { return soundCh; }
    static rt::ChannelPtr ambienceChannel() { return soundCh2; }
    static rt::ChannelPtr thirdChannel() { return soundCh3; }

    // Back to the launch state: no channel, master volume 1, no level volume, nomer -3.
    // Forgets the channels without touching them (their mixer may be gone).
    static void resetClassState();

private:
    static void CHANGE_LOUD();
    // The setting CHANGE_LOUD applies to the ambience: the master volume, or the level volume
    // (0 while sound is off) when one is set.
    static rt::SoundTransform ambienceSetting();
    static void MUSIC_FUNCTION(int32_t number);
    // Stops and drops a long-lived channel, then starts `sound` on it (nothing for no sound).
    static void startOn(rt::ChannelPtr& channel, std::optional<std::string_view> sound, int32_t loops,
                        const rt::SoundTransform& transform);
    static void apply(const rt::ChannelPtr& channel, const rt::SoundTransform& setting);
    static void stop(rt::ChannelPtr& channel);

    static rt::ChannelPtr soundCh;
    // The master volume of the channels. Not the global mixer volume of the document object,
    // which shares the name there and is applied to the mixer as a whole.
    static rt::SoundTransform _MELTF;
    static rt::SoundTransform _SOSED;
    static rt::ChannelPtr soundCh2;
    static rt::ChannelPtr soundCh3;
    static int32_t nomer;
    static double loud1;
};

}  // namespace game
