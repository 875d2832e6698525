/*
 * Turns sound numbers into playback: a lookup in a constant table gives the library sound, which
 * goes either straight to the mixer as a one-shot or through startOn to one of three static
 * channels held between calls. Volume comes from two places: _MELTF, the master that follows the
 * player's setting, and loud1, a level volume that replaces it for the ambience while it is not
 * negative. Music also passes a check against nomer, the number last selected, so asking for the
 * same track again lets it run on.
 */
#include "game/Zvuki.hpp"

#include <algorithm>
#include <iterator>

#include "game/PhisicConstants.hpp"
#include "runtime/runtime.hpp"

namespace game {

namespace {

// Play count of the looping channels: 1000 plays in a row.
constexpr int32_t kLooped = 1000;

// -1 is a real entry here, so the values nomer uses for "nothing selected" start below it, at -2
// and -3.
constexpr SoundNumber kMusic[] = {
    {-1, "track_comics"}, {0, "menu_track"},   {1, "track_game01"}, {2, "track_game02"}, {3, "track_game03"},
    {4, "track_game04"},  {5, "track_game05"}, {6, "track_game06"}, {7, "s47_shum"},
};

// Numbers mean nothing without their table: the hint is 91 here and 200 in kPromo, where 91 is
// s61_sad.
constexpr SoundNumber kPlay[] = {{1, "menu_click"}, {91, "hint1"}};

// One-shot sounds: the interface, the pickups and one block of numbers per level.
constexpr SoundNumber kPromo[] = {
    // interface and pickups
    {1, "menu_click"}, {2, "menu_snos"}, {3, "level_win"}, {4, "level_fail"}, {200, "hint1"},
    {201, "s_gnarlkey"}, {381, "mg_win"}, {400, "s_gnarlcat"}, {401, "cinem_dud"},
    // Level42
    {5, "s42_sliv"}, {6, "s42_gnarl"}, {7, "s42_pobeda"},
    // Level41
    {8, "s41_znakskrip"}, {9, "s41_shapkafly"}, {10, "s41_sing"}, {11, "s41_babka"}, {12, "s41_final"},
    // Level43
    {13, "s43_but"}, {14, "s43_babah"}, {15, "s43_shlagbaum"}, {16, "s43_final"},
    // Level44
    {17, "s44_sweet"}, {18, "s44_herocry"}, {19, "s44_gnarlsmeh"}, {20, "s44_open"}, {21, "s44_tarakan"},
    {22, "s44_gnarlcry"}, {23, "s44_herosmeh"},
    // Level45
    {24, "s45_otbfly"}, {25, "s45_lose"}, {26, "s45_win"},
    // Level46
    {27, "s46_kva1"}, {28, "s46_kva2"}, {29, "s46_kva3"}, {30, "s46_final"},
    // Level47
    {31, "s47_aaa"}, {32, "s47_stop"}, {33, "s47_haha"},
    // Level48
    {34, "s48_minesadd"}, {35, "s48_minesadd2"}, {36, "s48_openfail"}, {37, "s48_openok"},
    // Level49
    {38, "s49_obj"}, {39, "s49_lose"}, {40, "s49_win"},
    // Level50
    {41, "s50_vetka1"}, {42, "s50_change"}, {43, "s50_vetka2"},
    // Level51
    {44, "s51_turnon"}, {45, "s51_ololospeak"}, {46, "s51_ololosmeh"}, {47, "s51_gong"}, {48, "s51_provoda"},
    {49, "s51_turnoff"},
    // Level52
    {50, "s52_putpill"}, {51, "s52_morphsmeh"}, {52, "s52_putpill2"}, {53, "s52_morphnapr"},
    {54, "s52_final"},
    // Level53
    {55, "s53_color"}, {56, "s53_shpaga"}, {57, "s53_final"}, {58, "s53_win"},
    // Level54
    {59, "s54_brr"}, {60, "s54_bams"}, {61, "s54_gnarlsmeh"}, {62, "s54_hersmeh"}, {63, "s54_blow"},
    {197, "s54_slow"},
    // Level55
    {64, "s55_walk"}, {65, "s55_smeh"},
    // Level56
    {66, "s56_line"}, {67, "s56_blow"}, {68, "s56_magic"}, {69, "s56_shot"}, {70, "s56_disappear"},
    {71, "s56_smeh"},
    // Level57
    {72, "s57_right"}, {73, "s57_wrong"},
    // Level58
    {74, "s58_right"}, {75, "s58_wrong"}, {76, "s58_time"}, {77, "s58_fail"}, {78, "s58_right"},
    // Level59
    {79, "s59_jump"}, {80, "s59_fall"}, {81, "s59_molot"}, {82, "s59_smeh"},
    // Level60
    {83, "s60_snd1"}, {84, "s60_snd2"}, {85, "s60_snd3"}, {86, "s60_snd4"}, {87, "s60_snd7"},
    {88, "s60_fail"}, {89, "s60_oret"},
    // Level61
    {90, "s61_pop"}, {91, "s61_sad"}, {92, "s61_gnarlout"}, {93, "s61_shout"}, {94, "s61_gnarlsmeh"},
    // Level62
    {95, "s62_lop"}, {96, "s62_sad"}, {97, "s62_cry"}, {98, "s62_smeh"}, {99, "s62_blow"},
    // Level63
    {100, "s63_kuku"}, {101, "s63_vent"}, {102, "s63_walk"}, {103, "s63_out"}, {104, "s63_final"},
    // Level64
    {105, "s64_orether"}, {106, "s64_hide"}, {107, "s64_smehher"}, {108, "s64_pinok"}, {109, "s64_fly"},
    {110, "s64_smehstraus"},
    // Level65
    {111, "s65_ticket"}, {112, "s65_ubrali"}, {113, "s65_shot"}, {114, "s65_skach1"}, {115, "s65_smehgnarl"},
    {116, "s65_smehhorse"}, {117, "s65_skach2"}, {118, "s65_smehher"},
    // Level66
    {119, "s66_korobka"}, {120, "s66_up"}, {121, "s66_monetka"}, {122, "s66_smehhero"}, {123, "s66_vglaz"},
    {124, "s66_smehgnarl"},
    // Level67
    {125, "s67_gnarlsmeh1"}, {126, "s67_clock"}, {127, "s67_jaluzi1"}, {128, "s67_gnarlsmeh2"},
    {129, "s67_perd1"}, {130, "s67_perd2"}, {131, "s67_walk"}, {132, "s67_jaluzi2"}, {196, "s67_herosmeh"},
    // Level68
    {133, "s68_crab"}, {134, "s68_down"}, {135, "s68_final"}, {136, "s68_fish"}, {137, "s68_eatfish"},
    {138, "s68_ezhout"}, {139, "s68_ezhsmeh"},
    // Level69
    {140, "s69_givecheck"}, {141, "s69_gnarlsmeh"}, {142, "s69_offertoclick"}, {143, "s69_scan"},
    {144, "s69_money"}, {145, "s69_hersmeh"}, {146, "s69_fly"}, {147, "s69_schredder"},
    // Level70
    {148, "s70_gnarleat"}, {149, "s70_gnarlsmeh"}, {150, "s70_eat1"}, {151, "s70_eat2"},
    {152, "s70_supermeal"}, {153, "s70_magic"}, {154, "s70_fishagres"},
    // Level71
    {155, "s71_angry"}, {156, "s71_smeh"}, {157, "s71_brosok1"},
    // Level72
    {158, "s72_blow"}, {159, "s72_fail"}, {160, "s72_electro"}, {161, "s72_smeh"},
    // Level73
    {162, "s73_smehher"}, {163, "s73_plach"}, {164, "s73_expand"}, {165, "s73_final"}, {166, "s73_smehgnarl"},
    // Level74
    {167, "s74_cut"}, {168, "s74_pikpik"}, {169, "s74_blow"}, {170, "s74_but"}, {171, "s74_green"},
    {172, "s74_gnarlsmeh"},
    // Level75
    {173, "s75_vylet"}, {174, "s75_keyselect"}, {175, "s75_open"}, {176, "s75_change"}, {177, "s75_wow"},
    {178, "s75_change2"}, {179, "s75_smehkaka"},
    // Level143
    {291, "s43_gnarlsmeh1"}, {292, "s43_fishka1"}, {293, "s43_fishka2"}, {294, "s43_exlode"},
    {295, "s43_gnarlsmeh2"}, {296, "s43_ruletka"}, {297, "s43_sad"}, {298, "s43_hersmeh2"},
    {299, "s43_hersmeh1"}, {376, "s43_fishka3"},
    // Level144
    {300, "s44_komarcome"}, {301, "s44_komarhlop"}, {302, "s44_smehkomar"}, {303, "s44_final"},
    // Level145
    {304, "s45_homaout"}, {305, "s45_homain"}, {306, "s45_udar"}, {307, "s45_homapisk"}, {308, "s45_sad"},
    {309, "s45_fight"}, {310, "s45_smeh"},
    // Level146
    {311, "s46_fly"}, {312, "s46_drink"}, {313, "s46_smeh1"}, {314, "s46_pispis"}, {315, "s46_merz2"},
    {316, "s46_merz3"}, {317, "s46_merz4"}, {318, "s46_jump"}, {319, "s46_kidstrah"}, {320, "s46_smeh2"},
    {321, "s46_merz5"},
    // Level147
    {322, "s47_hershort"}, {323, "s47_safeshort"}, {324, "s47_safeopen"}, {325, "s47_herlong"},
    {326, "s47_vent1a"}, {327, "s47_vent1b"}, {328, "s47_safelong"}, {329, "s47_vent2a"}, {330, "s47_vent2b"},
    // Level148
    {331, "s48_hershort"}, {332, "s48_raspah"}, {333, "s48_gnarlshort"}, {334, "s48_pizfly"},
    {335, "s48_final"}, {336, "s48_juet"}, {337, "s48_gnarllong"}, {338, "s48_pizface"}, {339, "s48_herlong"},
};

constexpr SoundNumber kAmbience[] = {
    {1, "s45_pogo"},        {2, "s45_otboy"},  {3, "s46_jumps"},  {4, "s47_shum"},     {5, "s51_noise"},
    {6, "s54_fonmonster"},  {7, "s55_electro"}, {8, "s56_road1"}, {9, "s56_road2"},    {10, "s59_walk"},
    {11, "s62_psh"},        {12, "s66_vent"},  {13, "s70_aqua"},  {14, "s73_drill"},   {15, "s73_molotok"},
    {23, "s44_fon"},
};

// There is no 7 here, and the ambience table jumps from 15 to 23. A number in such a gap is not an
// error at run time, find just returns nothing.
constexpr SoundNumber kThird[] = {
    {1, "s47_buh"}, {2, "s62_shar"}, {3, "s71_brosok2"}, {4, "s72_lift"},
    {5, "s73_sleep"}, {6, "s73_smehher"}, {8, "s44_megakomar"},
};

// A number names one sound of its table.
template <size_t N>
constexpr bool distinct(const SoundNumber (&table)[N]) {
    // Compares each pair once. Only the numbers have to differ: kPromo lists s58_right under both
    // 74 and 78, and that passes.
    for (size_t i = 0; i < N; ++i)
        for (size_t j = i + 1; j < N; ++j)
            if (table[i].number == table[j].number) return false;
    return true;
}
// A repeated number stops the build. Without this check find would return the first of the two
// entries and the second sound could not be reached.
static_assert(distinct(kMusic) && distinct(kPlay) && distinct(kPromo) && distinct(kAmbience) && distinct(kThird));
// The sizes are pinned, so adding or removing an entry means changing the count here too.
static_assert(std::size(kPromo) == 236);
static_assert(std::size(kAmbience) == 16 && std::size(kThird) == 7);

rt::SoundTransform volume(double v) {
    rt::SoundTransform t;
    t.volume = v;
    return t;
}

}  // namespace

rt::ChannelPtr Zvuki::soundCh;
rt::SoundTransform Zvuki::_MELTF = volume(1.0);
// ambienceSetting rewrites this volume before handing it out, so between calls it holds the last
// level volume worked out.
rt::SoundTransform Zvuki::_SOSED = volume(1.0);
rt::ChannelPtr Zvuki::soundCh2;
rt::ChannelPtr Zvuki::soundCh3;
// No table has -3, so the first selection of any track gets past the equality check in
// MUSIC_FUNCTION.
int32_t Zvuki::nomer = -3;
// Negative means no level volume. 0 is a real level volume and mutes the ambience.
double Zvuki::loud1 = -1.0;

std::span<const SoundNumber> Zvuki::musicTable() { return kMusic; }
std::span<const SoundNumber> Zvuki::playTable() { return kPlay; }
std::span<const SoundNumber> Zvuki::promoTable() { return kPromo; }
std::span<const SoundNumber> Zvuki::ambienceTable() { return kAmbience; }
std::span<const SoundNumber> Zvuki::thirdTable() { return kThird; }

// A linear search that ends at the first match. For the tables above, the view returned points
// into a string literal and stays valid for the whole run.
std::optional<std::string_view> Zvuki::find(std::span<const SoundNumber> table, int32_t number) {
    auto it = std::find_if(table.begin(), table.end(), [number](const SoundNumber& e) { return e.number == number; });
    if (it == table.end() || it->number != number) return std::nullopt;
    return it->sound;
}

// Clears the caller's pointer as well as stopping the sound, so the channel accessors report null
// afterwards. A null channel is accepted, which spares callers the check.
void Zvuki::stop(rt::ChannelPtr& channel) {
    if (channel) channel->stop();
    channel.reset();
}

void Zvuki::apply(const rt::ChannelPtr& channel, const rt::SoundTransform& setting) {
    // A channel that plays nothing takes no setting.
    if (channel && channel->playing()) channel->setTransform(setting);
}

void Zvuki::startOn(rt::ChannelPtr& channel, std::optional<std::string_view> sound, int32_t loops,
                    const rt::SoundTransform& transform) {
    // The old sound stops before it is known whether there is a new one. GAME_DOP_CH(16), for
    // example, finds no entry, so the ambience falls silent and soundCh2 stays null.
    stop(channel);
    if (sound) channel = rt::current().sound.play(*sound, loops, transform);
}

void Zvuki::PLAY(int32_t number) {
    if (!PhisicConstants::SOUND) return;
    // Full volume on a channel of its own that nobody keeps: only the global stop ends it.
    if (auto sound = find(kPlay, number)) rt::current().sound.play(*sound);
}

// The setting counts at the moment of the call: CHANGE_SOUND does not reach a one-shot that is
// already playing.
void Zvuki::PLAY_PROMO(int32_t number) {
    if (!PhisicConstants::SOUND) return;
    if (auto sound = find(kPromo, number)) rt::current().sound.play(*sound);
}

// With loud1 at 0.3 this gives 0.3 while sound is on and 0 while it is off. loud1 itself keeps
// 0.3, so the level volume returns when sound is switched on again.
rt::SoundTransform Zvuki::ambienceSetting() {
    if (loud1 < 0) return _MELTF;
    _SOSED.volume = PhisicConstants::SOUND ? loud1 : 0.0;
    return _SOSED;
}

void Zvuki::CHANGE_LOUD() { apply(soundCh2, ambienceSetting()); }

void Zvuki::GAME_DOP_CH(int32_t number) {
    // Started at the volume CHANGE_LOUD gives it, so it is never heard louder for a moment.
    startOn(soundCh2, find(kAmbience, number), kLooped, ambienceSetting());
}

void Zvuki::STOP_GAME_DOP_CH() { stop(soundCh2); }

// loud1 has to be stored first because CHANGE_LOUD reads it. It outlives the present ambience: the
// next GAME_DOP_CH starts at the same volume until END_LOUD1 clears it.
void Zvuki::CHANGE_VOLUME_IN_LEVEL(double volume) {
    loud1 = volume;
    CHANGE_LOUD();
}

// An ambience that is playing keeps its present volume until a setting is next applied to it.
void Zvuki::END_LOUD1() { loud1 = -1.0; }

// While a level volume is set, the sound starts at the volume last worked out for the ambience
// instead of the master. Loop count 0 plays it once.
void Zvuki::DOP_CH_3(int32_t number) {
    startOn(soundCh3, find(kThird, number), 0, loud1 < 0 ? _MELTF : _SOSED);
}

void Zvuki::STOP_3() { stop(soundCh3); }

// The master is recomputed before it is applied. As it comes from the player's setting and not
// from the old volume, this call also undoes STOP_M.
void Zvuki::CHANGE_SOUND() {
    _MELTF.volume = PhisicConstants::SOUND ? 1.0 : 0.0;
    apply(soundCh, _MELTF);
    apply(soundCh3, _MELTF);
    CHANGE_LOUD();
}

// The ambience gets the muted master directly here, since going through CHANGE_LOUD would leave it
// audible whenever a level volume is set. loud1 stays as it was, so CHANGE_SOUND can restore that
// volume.
void Zvuki::STOP_M() {
    _MELTF.volume = 0.0;
    apply(soundCh, _MELTF);
    apply(soundCh2, _MELTF);
    apply(soundCh3, _MELTF);
}

// The number is recorded even when the table lacks it: the music stops, and a repeat of the same
// call does nothing.
void Zvuki::MUSIC_FUNCTION(int32_t number) {
    if (number == nomer) return;
    stop(soundCh);
    nomer = number;
    startOn(soundCh, find(kMusic, number), kLooped, _MELTF);
}

void Zvuki::MAIN_MENU_MUSIC() {
    MUSIC_FUNCTION(0);
    // When the menu track was already selected, MUSIC_FUNCTION returned early, and this line is
    // what brings the running channel to the current master volume.
    apply(soundCh, _MELTF);
}

void Zvuki::STOP_MUSIC() {
    stop(soundCh);
    // With the old number left in place, selecting the track just stopped would return early and
    // leave silence.
    nomer = -2;
}

// Goes from play position to level id to track number. Positions and ids count from 1 and the
// arrays from 0: position 3 reads LEVEL_ARRAY[2], and if that holds 18, the track is
// MUSIC_ARRAY[17]. A position outside 1..POSITIONS leaves the music as it is.
void Zvuki::GAME_MUSIC() {
    const int32_t position = PhisicConstants::CURRENT_LEVEL;
    if (position < 1 || position > PhisicConstants::POSITIONS) return;
    const int32_t id = PhisicConstants::LEVEL_ARRAY[position - 1];
    MUSIC_FUNCTION(PhisicConstants::MUSIC_ARRAY[id - 1]);
}

int32_t Zvuki::RETURN_NOMER() { return nomer; }

void Zvuki::resetClassState() {
    soundCh.reset();
    soundCh2.reset();
    soundCh3.reset();
    _MELTF = volume(1.0);
    _SOSED = volume(1.0);
    nomer = -3;
    loud1 = -1.0;
}

}  // namespace game
