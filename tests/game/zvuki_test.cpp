/*
 * Checks which sounds start, on which channel and how loud, by calling the `Zvuki` functions and
 * reading the runtime's sound records. Music, ambience and the third sound each have a channel
 * that a new sound takes over, while one-shots run on their own. Three things decide a channel's
 * volume: the player's `SOUND` flag, the level volume, and whether `CHANGE_SOUND` has been called
 * since either changed. Level music also depends on `CURRENT_LEVEL`, which has to be set before
 * `GAME_MUSIC`. The last tests go through the number tables and compare them with written rows and
 * the sound catalogue.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/PhisicConstants.hpp"
#include "game/Zvuki.hpp"
#include "game_fixture.hpp"

using game::PhisicConstants;
using game::Zvuki;
using Kind = rt::SoundRecord::Kind;

namespace {

class ZvukiTest : public gametest::GameTest {
protected:
    // Keeps only the starts from the sound records, in the order they happened. Other kinds of
    // record are left out, so a difference in `playCount` means a sound was started.
    std::vector<std::string> plays() const {
        std::vector<std::string> out;
        for (const auto& r : runtime->sound.records())
            if (r.kind == Kind::Play) out.push_back(r.sound);
        return out;
    }
    size_t playCount() const { return plays().size(); }
    // A missing channel gives -1, which no test expects as a volume. The comparison then fails
    // with a message where reading through a null pointer would crash.
    static double volumeOf(const rt::ChannelPtr& ch) { return ch ? ch->transform().volume : -1.0; }

    // Writing the flag alone does not touch channels that are already open. `CHANGE_SOUND` applies
    // it to them, as a settings switch has to.
    void setSound(bool on) {
        PhisicConstants::SOUND = on;
        Zvuki::CHANGE_SOUND();
    }
};

TEST_F(ZvukiTest, SoundOffKeepsOneShotsFromStartingAndSilencesChannelsWithoutRestart) {
    Zvuki::MAIN_MENU_MUSIC();
    Zvuki::GAME_DOP_CH(5);
    Zvuki::DOP_CH_3(2);
    Zvuki::PLAY_PROMO(3);
    const rt::ChannelPtr music = Zvuki::musicChannel(), ambience = Zvuki::ambienceChannel(),
                         third = Zvuki::thirdChannel();
    ASSERT_TRUE(music && ambience && third);
    // Four sounds have started by now. The count is held so that later checks can show that
    // neither switch starts one again.
    const size_t started = playCount();
    // The one-shot has no accessor used here, so it is looked up by sound name among the active
    // channels.
    rt::ChannelPtr oneShot;
    for (const auto& ch : runtime->sound.activeChannels())
        if (ch->sound() == "level_win") oneShot = ch;
    ASSERT_TRUE(oneShot);

    setSound(false);
    // With the sound off a one-shot is not started at all, whereas the three channels keep running
    // at volume 0 and can come back where they are.
    Zvuki::PLAY(1);
    Zvuki::PLAY_PROMO(90);
    EXPECT_EQ(playCount(), started);
    for (const auto& ch : {music, ambience, third}) {
        EXPECT_TRUE(ch->playing()) << ch->sound();
        EXPECT_EQ(ch->transform().volume, 0.0) << ch->sound();
    }
    // A one-shot that was already playing plays on at full volume.
    EXPECT_TRUE(oneShot->playing());
    EXPECT_EQ(oneShot->transform().volume, 1.0);

    setSound(true);
    EXPECT_EQ(playCount(), started);
    // The same channel objects as before, so turning the sound on raised their volume and did not
    // open new ones.
    EXPECT_EQ(Zvuki::musicChannel(), music);
    EXPECT_EQ(Zvuki::ambienceChannel(), ambience);
    EXPECT_EQ(Zvuki::thirdChannel(), third);
    for (const auto& ch : {music, ambience, third}) EXPECT_EQ(ch->transform().volume, 1.0) << ch->sound();
    Zvuki::PLAY(1);
    EXPECT_EQ(plays().back(), "menu_click");
}

TEST_F(ZvukiTest, ChannelsStartSilentWhileSoundIsOff) {
    setSound(false);
    Zvuki::MAIN_MENU_MUSIC();
    Zvuki::GAME_DOP_CH(1);
    Zvuki::DOP_CH_3(1);
    EXPECT_EQ(volumeOf(Zvuki::musicChannel()), 0.0);
    EXPECT_EQ(volumeOf(Zvuki::ambienceChannel()), 0.0);
    EXPECT_EQ(volumeOf(Zvuki::thirdChannel()), 0.0);
    // No record ever shows them louder.
    for (const auto& r : runtime->sound.records()) EXPECT_EQ(r.volume, 0.0) << r.sound;
}

TEST_F(ZvukiTest, NewAmbienceReplacesTheOldOne) {
    Zvuki::GAME_DOP_CH(1);
    // Holding the pointer keeps the old channel readable after `Zvuki` has let go of it, so the
    // test can still ask whether it plays.
    const rt::ChannelPtr first = Zvuki::ambienceChannel();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->sound(), "s45_pogo");
    Zvuki::GAME_DOP_CH(2);
    EXPECT_FALSE(first->playing());
    ASSERT_TRUE(Zvuki::ambienceChannel());
    EXPECT_EQ(Zvuki::ambienceChannel()->sound(), "s45_otboy");
    EXPECT_TRUE(Zvuki::ambienceChannel()->looping());
    Zvuki::STOP_GAME_DOP_CH();
    EXPECT_EQ(Zvuki::ambienceChannel(), nullptr);
    // An empty list also proves that the first ambience ended when it was replaced and was not
    // left running without an owner.
    EXPECT_TRUE(runtime->sound.activeChannels().empty());
}

TEST_F(ZvukiTest, MusicSelectionAndStopMusic) {
    // The number tells the selection apart: -3 before any music, 0 for the menu track, -2 after
    // `STOP_MUSIC`.
    EXPECT_EQ(Zvuki::RETURN_NOMER(), -3);
    Zvuki::MAIN_MENU_MUSIC();
    Zvuki::MAIN_MENU_MUSIC();  // selected already: plays on
    EXPECT_EQ(plays(), std::vector<std::string>{"menu_track"});
    EXPECT_EQ(Zvuki::RETURN_NOMER(), 0);
    const rt::ChannelPtr first = Zvuki::musicChannel();

    Zvuki::STOP_MUSIC();
    EXPECT_EQ(Zvuki::RETURN_NOMER(), -2);
    EXPECT_FALSE(first->playing());
    // Stopping changed the selection to -2, so the menu's 0 no longer counts as already selected
    // and the track starts a second time.
    Zvuki::MAIN_MENU_MUSIC();
    EXPECT_EQ(plays(), (std::vector<std::string>{"menu_track", "menu_track"}));
    EXPECT_TRUE(Zvuki::musicChannel()->playing());
    EXPECT_TRUE(Zvuki::musicChannel()->looping());
}

TEST_F(ZvukiTest, LevelMusicKeepsRunningForTheSameNumber) {
    PhisicConstants::CURRENT_LEVEL = 28;  // Level47 has the noise for its music
    Zvuki::GAME_MUSIC();
    EXPECT_EQ(Zvuki::RETURN_NOMER(), 7);
    EXPECT_EQ(Zvuki::musicChannel()->sound(), "s47_shum");
    const rt::ChannelPtr track = Zvuki::musicChannel();
    Zvuki::GAME_MUSIC();  // a restart
    // The selection is compared by music number, so asking again for 7 leaves the channel and its
    // place in the track as they are.
    EXPECT_EQ(Zvuki::musicChannel(), track);

    PhisicConstants::CURRENT_LEVEL = 1;  // music 3
    Zvuki::GAME_MUSIC();
    EXPECT_FALSE(track->playing());
    EXPECT_EQ(Zvuki::musicChannel()->sound(), "track_game03");
    PhisicConstants::CURRENT_LEVEL = 25;  // music 3 too
    // Positions 1 and 25 are different levels with the same music 3. Moving between them must not
    // restart the track.
    const rt::ChannelPtr same = Zvuki::musicChannel();
    Zvuki::GAME_MUSIC();
    EXPECT_EQ(Zvuki::musicChannel(), same);
}

TEST_F(ZvukiTest, LevelVolumeReachesAmbienceAndLaterThirdSounds) {
    Zvuki::GAME_DOP_CH(14);
    // The level volume is applied to the ambience at once and remembered, which is why it returns
    // to 0.5 after the sound goes off and on.
    Zvuki::CHANGE_VOLUME_IN_LEVEL(0.5);
    EXPECT_EQ(volumeOf(Zvuki::ambienceChannel()), 0.5);
    setSound(false);
    EXPECT_EQ(volumeOf(Zvuki::ambienceChannel()), 0.0);
    setSound(true);
    EXPECT_EQ(volumeOf(Zvuki::ambienceChannel()), 0.5);
    Zvuki::DOP_CH_3(5);
    // A third sound that starts now takes the level volume as well, but only at its start: the
    // next `CHANGE_SOUND` lifts it to 1.0 while the ambience stays at 0.5.
    EXPECT_EQ(volumeOf(Zvuki::thirdChannel()), 0.5);
    Zvuki::CHANGE_SOUND();
    EXPECT_EQ(volumeOf(Zvuki::thirdChannel()), 1.0);
    EXPECT_EQ(volumeOf(Zvuki::ambienceChannel()), 0.5);
    // A negative value ends the level volume and puts the ambience back to full.
    Zvuki::CHANGE_VOLUME_IN_LEVEL(-1);
    EXPECT_EQ(volumeOf(Zvuki::ambienceChannel()), 1.0);
}

TEST_F(ZvukiTest, EndLoud1AppliesNothingUntilTheNextChange) {
    Zvuki::GAME_DOP_CH(14);
    Zvuki::CHANGE_VOLUME_IN_LEVEL(0.3);
    // Forgets the level volume without touching open channels, so the ambience stays at 0.3 for
    // now. The change shows first in the new third sound at 1.0, then in the ambience once
    // `CHANGE_SOUND` runs.
    Zvuki::END_LOUD1();
    EXPECT_EQ(volumeOf(Zvuki::ambienceChannel()), 0.3);
    Zvuki::DOP_CH_3(6);  // takes the master volume now
    EXPECT_EQ(volumeOf(Zvuki::thirdChannel()), 1.0);
    Zvuki::CHANGE_SOUND();
    EXPECT_EQ(volumeOf(Zvuki::ambienceChannel()), 1.0);
}

TEST_F(ZvukiTest, DeactivationSilencesAndActivationRestoresBySetting) {
    Zvuki::MAIN_MENU_MUSIC();
    Zvuki::GAME_DOP_CH(14);
    Zvuki::CHANGE_VOLUME_IN_LEVEL(0.4);
    Zvuki::DOP_CH_3(5);
    // Silences the three channels without changing the player's setting. `CHANGE_SOUND` can
    // therefore rebuild each volume: the ambience gets its level volume of 0.4, the other two get
    // 1.0.
    Zvuki::STOP_M();
    EXPECT_EQ(volumeOf(Zvuki::musicChannel()), 0.0);
    EXPECT_EQ(volumeOf(Zvuki::ambienceChannel()), 0.0);
    EXPECT_EQ(volumeOf(Zvuki::thirdChannel()), 0.0);
    Zvuki::CHANGE_SOUND();
    EXPECT_EQ(volumeOf(Zvuki::musicChannel()), 1.0);
    EXPECT_EQ(volumeOf(Zvuki::ambienceChannel()), 0.4);
    EXPECT_EQ(volumeOf(Zvuki::thirdChannel()), 1.0);

    // With the player's sound off, activation leaves the channels silent.
    PhisicConstants::SOUND = false;
    Zvuki::STOP_M();
    Zvuki::CHANGE_SOUND();
    EXPECT_EQ(volumeOf(Zvuki::musicChannel()), 0.0);
    EXPECT_EQ(volumeOf(Zvuki::ambienceChannel()), 0.0);
}

TEST_F(ZvukiTest, ThirdChannelReplacesAndStops) {
    Zvuki::DOP_CH_3(1);
    const rt::ChannelPtr first = Zvuki::thirdChannel();
    ASSERT_TRUE(first);
    // The third channel plays its sound once, unlike ambience and music, which loop. A new sound
    // on it still ends the old one.
    EXPECT_FALSE(first->looping());
    Zvuki::DOP_CH_3(8);
    EXPECT_FALSE(first->playing());
    EXPECT_EQ(Zvuki::thirdChannel()->sound(), "s44_megakomar");
    Zvuki::STOP_3();
    EXPECT_EQ(Zvuki::thirdChannel(), nullptr);
}

TEST_F(ZvukiTest, UnknownNumbersPlayNothing) {
    // Each number here is a gap in its own table. For the ambience, 16 comes right after the run 1
    // to 15, and for the third channel 7 lies between 6 and 8.
    Zvuki::PLAY(2);
    Zvuki::PLAY_PROMO(198);
    Zvuki::GAME_DOP_CH(16);
    Zvuki::DOP_CH_3(7);
    EXPECT_EQ(playCount(), 0u);
    EXPECT_EQ(Zvuki::ambienceChannel(), nullptr);
    EXPECT_EQ(Zvuki::thirdChannel(), nullptr);
    Zvuki::STOP_MUSIC();  // stopping or applying to nothing is harmless
    Zvuki::CHANGE_SOUND();
    Zvuki::STOP_M();
}

// Numbers and sounds as the sound manager's own tables give them: every number of the short
// tables, and for the 236 one-shots the interface and pickup numbers, both ends of each level's
// block and the numbers that stand outside their block.
TEST_F(ZvukiTest, NumbersPlayTheSoundsTheyAreGiven) {
    // The four functions share one signature, so a single table can name the function to call
    // along with its number and sound.
    struct Row {
        void (*play)(int32_t);
        int32_t number;
        const char* sound;
    };
    const Row rows[] = {
        {&Zvuki::PLAY, 1, "menu_click"},          {&Zvuki::PLAY, 91, "hint1"},
        {&Zvuki::PLAY_PROMO, 1, "menu_click"},    {&Zvuki::PLAY_PROMO, 2, "menu_snos"},
        {&Zvuki::PLAY_PROMO, 3, "level_win"},     {&Zvuki::PLAY_PROMO, 4, "level_fail"},
        {&Zvuki::PLAY_PROMO, 200, "hint1"},       {&Zvuki::PLAY_PROMO, 201, "s_gnarlkey"},
        {&Zvuki::PLAY_PROMO, 381, "mg_win"},      {&Zvuki::PLAY_PROMO, 400, "s_gnarlcat"},
        {&Zvuki::PLAY_PROMO, 401, "cinem_dud"},   {&Zvuki::PLAY_PROMO, 5, "s42_sliv"},
        {&Zvuki::PLAY_PROMO, 12, "s41_final"},    {&Zvuki::PLAY_PROMO, 13, "s43_but"},
        {&Zvuki::PLAY_PROMO, 23, "s44_herosmeh"}, {&Zvuki::PLAY_PROMO, 31, "s47_aaa"},
        {&Zvuki::PLAY_PROMO, 63, "s54_blow"},     {&Zvuki::PLAY_PROMO, 197, "s54_slow"},
        {&Zvuki::PLAY_PROMO, 74, "s58_right"},    {&Zvuki::PLAY_PROMO, 77, "s58_fail"},
        {&Zvuki::PLAY_PROMO, 78, "s58_right"},    {&Zvuki::PLAY_PROMO, 90, "s61_pop"},
        {&Zvuki::PLAY_PROMO, 132, "s67_jaluzi2"}, {&Zvuki::PLAY_PROMO, 196, "s67_herosmeh"},
        {&Zvuki::PLAY_PROMO, 179, "s75_smehkaka"}, {&Zvuki::PLAY_PROMO, 291, "s43_gnarlsmeh1"},
        {&Zvuki::PLAY_PROMO, 299, "s43_hersmeh1"}, {&Zvuki::PLAY_PROMO, 376, "s43_fishka3"},
        {&Zvuki::PLAY_PROMO, 303, "s44_final"},   {&Zvuki::PLAY_PROMO, 321, "s46_merz5"},
        {&Zvuki::PLAY_PROMO, 330, "s47_vent2b"},  {&Zvuki::PLAY_PROMO, 331, "s48_hershort"},
        {&Zvuki::PLAY_PROMO, 339, "s48_herlong"},
        {&Zvuki::GAME_DOP_CH, 1, "s45_pogo"},     {&Zvuki::GAME_DOP_CH, 2, "s45_otboy"},
        {&Zvuki::GAME_DOP_CH, 3, "s46_jumps"},    {&Zvuki::GAME_DOP_CH, 4, "s47_shum"},
        {&Zvuki::GAME_DOP_CH, 5, "s51_noise"},    {&Zvuki::GAME_DOP_CH, 6, "s54_fonmonster"},
        {&Zvuki::GAME_DOP_CH, 7, "s55_electro"},  {&Zvuki::GAME_DOP_CH, 8, "s56_road1"},
        {&Zvuki::GAME_DOP_CH, 9, "s56_road2"},    {&Zvuki::GAME_DOP_CH, 10, "s59_walk"},
        {&Zvuki::GAME_DOP_CH, 11, "s62_psh"},     {&Zvuki::GAME_DOP_CH, 12, "s66_vent"},
        {&Zvuki::GAME_DOP_CH, 13, "s70_aqua"},    {&Zvuki::GAME_DOP_CH, 14, "s73_drill"},
        {&Zvuki::GAME_DOP_CH, 15, "s73_molotok"}, {&Zvuki::GAME_DOP_CH, 23, "s44_fon"},
        {&Zvuki::DOP_CH_3, 1, "s47_buh"},         {&Zvuki::DOP_CH_3, 2, "s62_shar"},
        {&Zvuki::DOP_CH_3, 3, "s71_brosok2"},     {&Zvuki::DOP_CH_3, 4, "s72_lift"},
        {&Zvuki::DOP_CH_3, 5, "s73_sleep"},       {&Zvuki::DOP_CH_3, 6, "s73_smehher"},
        {&Zvuki::DOP_CH_3, 8, "s44_megakomar"},
    };
    for (const Row& r : rows) {
        const size_t before = playCount();
        r.play(r.number);
        // Exactly one start is wanted. Ambience and third sounds also end the one before, but that
        // is not a start and does not enter the count.
        ASSERT_EQ(playCount(), before + 1) << r.number << " " << r.sound;
        EXPECT_EQ(plays().back(), r.sound) << r.number;
    }
    // Numbers beside or between the used ones, where an off-by-one in the table would show up as a
    // sound.
    for (int32_t gap : {0, 180, 195, 198, 290, 340, 375, 377, 402}) {
        const size_t before = playCount();
        Zvuki::PLAY_PROMO(gap);
        EXPECT_EQ(playCount(), before) << gap << " has no sound";
    }
    const size_t before = playCount();
    // Runs well past both ends of the table, so an entry outside the expected numbers would raise
    // the total above 236.
    for (int32_t n = -10; n <= 1000; ++n) Zvuki::PLAY_PROMO(n);
    EXPECT_EQ(playCount() - before, 236u) << "one-shot numbers";

    // Music: the menus' number and, through a play position of each level music number, 1 to 7.
    struct Track {
        int32_t position, number;
        const char* sound;
    };
    // Position 0 is no play position but marks the menu row. The others are positions whose level
    // carries the wanted music, such as 28 for music 7.
    for (Track t : {Track{0, 0, "menu_track"}, Track{5, 1, "track_game01"}, Track{2, 2, "track_game02"},
                    Track{1, 3, "track_game03"}, Track{8, 4, "track_game04"}, Track{3, 5, "track_game05"},
                    Track{4, 6, "track_game06"}, Track{28, 7, "s47_shum"}}) {
        // Clears the selection so that each row has to start its own track. `CURRENT_LEVEL` is set
        // next because `GAME_MUSIC` reads it when called.
        Zvuki::STOP_MUSIC();
        PhisicConstants::CURRENT_LEVEL = t.position;
        if (t.position == 0)
            Zvuki::MAIN_MENU_MUSIC();
        else
            Zvuki::GAME_MUSIC();
        EXPECT_EQ(Zvuki::RETURN_NOMER(), t.number) << "position " << t.position;
        ASSERT_TRUE(Zvuki::musicChannel());
        EXPECT_EQ(Zvuki::musicChannel()->sound(), t.sound) << "position " << t.position;
    }
}

// Each number of every table plays its sound, and the catalogue has every sound.
TEST_F(ZvukiTest, EveryNumberPlaysItsCatalogueSound) {
    // Pairs a table taken from `Zvuki` itself with the function that should play from it. This
    // covers each entry, while the written rows of the test before pin chosen names independently
    // of the tables.
    struct Table {
        const char* name;
        std::span<const game::SoundNumber> entries;
        size_t size;
        void (*play)(int32_t);
    };
    const Table tables[] = {
        {"PLAY", Zvuki::playTable(), 2, &Zvuki::PLAY},
        {"PLAY_PROMO", Zvuki::promoTable(), 236, &Zvuki::PLAY_PROMO},
        {"GAME_DOP_CH", Zvuki::ambienceTable(), 16, &Zvuki::GAME_DOP_CH},
        {"DOP_CH_3", Zvuki::thirdTable(), 7, &Zvuki::DOP_CH_3},
    };
    for (const auto& t : tables) {
        // The size is fixed here, so adding or removing a number also means changing this list.
        EXPECT_EQ(t.entries.size(), t.size) << t.name;
        for (const auto& e : t.entries) {
            EXPECT_TRUE(runtime->catalogue.hasSound(e.sound)) << t.name << " " << e.number << " " << e.sound;
            const size_t before = playCount();
            t.play(e.number);
            ASSERT_EQ(playCount(), before + 1) << t.name << " " << e.number;
            EXPECT_EQ(plays().back(), e.sound) << t.name << " " << e.number;
        }
    }
    // Music: 0 through the menus, 1 to 7 through a play position whose level has that number.
    EXPECT_EQ(Zvuki::musicTable().size(), 9u);
    for (const auto& e : Zvuki::musicTable()) {
        EXPECT_TRUE(runtime->catalogue.hasSound(e.sound)) << "music " << e.number;
        Zvuki::STOP_MUSIC();
        if (e.number == 0) Zvuki::MAIN_MENU_MUSIC();
        // Looks for the first position whose level has this music and stops there. The condition
        // on `e.number` skips the search for the menu entry and the negative one.
        for (int32_t p = 1; p <= 41 && e.number > 0; ++p) {
            // Goes from position to level id to music number, with one subtracted at each step
            // because the arrays count from 0.
            if (PhisicConstants::MUSIC_ARRAY[PhisicConstants::LEVEL_ARRAY[p - 1] - 1] != e.number) continue;
            PhisicConstants::CURRENT_LEVEL = p;
            Zvuki::GAME_MUSIC();
            break;
        }
        if (e.number < 0) continue;  // the comics track has no caller
        EXPECT_EQ(Zvuki::RETURN_NOMER(), e.number);
        EXPECT_EQ(plays().back(), e.sound) << "music " << e.number;
    }
    // Two numbers may share a sound. Equality alone would also hold if neither were found, so the
    // next line pins the name.
    EXPECT_EQ(Zvuki::find(Zvuki::promoTable(), 74), Zvuki::find(Zvuki::promoTable(), 78));
    EXPECT_EQ(*Zvuki::find(Zvuki::promoTable(), 78), "s58_right");
}

}  // namespace
