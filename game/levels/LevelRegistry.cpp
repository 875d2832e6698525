/*
 * Maps level ids, play positions and class names to one another and builds levels from a fixed
 * table. A request by position is first turned into an id through LEVEL_ARRAY, then the id is
 * looked up in the table, and the row's function pointer constructs the level on the given layer.
 * Failures travel back as an empty level with an error text, each step adding what it knows. The
 * class keeps no changing state, so calls may come in any order.
 */
#include "game/levels/LevelRegistry.hpp"

#include <algorithm>
#include <array>

#include "game/PhisicConstants.hpp"
#include "game/levels/Level41.hpp"
#include "game/levels/Level42.hpp"
#include "game/levels/Level43.hpp"
#include "game/levels/Level44.hpp"
#include "game/levels/Level45.hpp"
#include "game/levels/Level46.hpp"
#include "game/levels/Level47.hpp"
#include "game/levels/Level48.hpp"
#include "game/levels/Level49.hpp"
#include "game/levels/Level50.hpp"
#include "game/levels/Level51.hpp"
#include "game/levels/Level52.hpp"
#include "game/levels/Level53.hpp"
#include "game/levels/Level54.hpp"
#include "game/levels/Level55.hpp"
#include "game/levels/Level56.hpp"
#include "game/levels/Level57.hpp"
#include "game/levels/Level58.hpp"
#include "game/levels/Level59.hpp"
#include "game/levels/Level60.hpp"
#include "game/levels/Level61.hpp"
#include "game/levels/Level62.hpp"
#include "game/levels/Level63.hpp"
#include "game/levels/Level64.hpp"
#include "game/levels/Level65.hpp"
#include "game/levels/Level66.hpp"
#include "game/levels/Level67.hpp"
#include "game/levels/Level68.hpp"
#include "game/levels/Level69.hpp"
#include "game/levels/Level70.hpp"
#include "game/levels/Level71.hpp"
#include "game/levels/Level72.hpp"
#include "game/levels/Level73.hpp"
#include "game/levels/Level74.hpp"
#include "game/levels/Level75.hpp"
#include "game/levels/Level143.hpp"
#include "game/levels/Level144.hpp"
#include "game/levels/Level145.hpp"
#include "game/levels/Level146.hpp"
#include "game/levels/Level147.hpp"
#include "game/levels/Level148.hpp"

namespace game {

namespace {

// Gives all the level classes one function signature, so that a plain function pointer fits in
// each table row. L must derive from AllLevels and take the layer in its constructor; the result
// is later deleted through the base pointer, so the base needs a virtual destructor.
template <class L>
std::unique_ptr<AllLevels> makeLevel(rt::Container& layer) {
    return std::make_unique<L>(layer);
}

// One row per level script, in level-id order.
constexpr std::array kLevels{
    LevelEntry{1, "Level41", "lvl41", &makeLevel<Level41>},
    LevelEntry{2, "Level42", "lvl42", &makeLevel<Level42>},
    LevelEntry{3, "Level43", "lvl43", &makeLevel<Level43>},
    LevelEntry{4, "Level44", "lvl44", &makeLevel<Level44>},
    LevelEntry{5, "Level45", "lvl45", &makeLevel<Level45>},
    LevelEntry{6, "Level46", "lvl46", &makeLevel<Level46>},
    LevelEntry{7, "Level47", "lvl47", &makeLevel<Level47>},
    LevelEntry{8, "Level48", "lvl48", &makeLevel<Level48>},
    LevelEntry{9, "Level49", "lvl49", &makeLevel<Level49>},
    LevelEntry{10, "Level50", "lvl50", &makeLevel<Level50>},
    LevelEntry{11, "Level51", "lvl51", &makeLevel<Level51>},
    LevelEntry{12, "Level52", "lvl52", &makeLevel<Level52>},
    LevelEntry{13, "Level53", "lvl53", &makeLevel<Level53>},
    LevelEntry{14, "Level54", "lvl54", &makeLevel<Level54>},
    LevelEntry{15, "Level55", "lvl55", &makeLevel<Level55>},
    LevelEntry{16, "Level56", "lvl56", &makeLevel<Level56>},
    LevelEntry{17, "Level57", "lvl57", &makeLevel<Level57>},
    LevelEntry{18, "Level58", "lvl58", &makeLevel<Level58>},
    LevelEntry{19, "Level59", "lvl59", &makeLevel<Level59>},
    LevelEntry{20, "Level60", "lvl60", &makeLevel<Level60>},
    LevelEntry{21, "Level61", "lvl61", &makeLevel<Level61>},
    LevelEntry{22, "Level62", "lvl62", &makeLevel<Level62>},
    LevelEntry{23, "Level63", "lvl63", &makeLevel<Level63>},
    LevelEntry{24, "Level64", "lvl64", &makeLevel<Level64>},
    LevelEntry{25, "Level65", "lvl65", &makeLevel<Level65>},
    LevelEntry{26, "Level66", "lvl66", &makeLevel<Level66>},
    LevelEntry{27, "Level67", "lvl67", &makeLevel<Level67>},
    LevelEntry{28, "Level68", "lvl68", &makeLevel<Level68>},
    LevelEntry{29, "Level69", "lvl69", &makeLevel<Level69>},
    LevelEntry{30, "Level70", "lvl70", &makeLevel<Level70>},
    LevelEntry{31, "Level71", "lvl71", &makeLevel<Level71>},
    LevelEntry{32, "Level72", "lvl72", &makeLevel<Level72>},
    LevelEntry{33, "Level73", "lvl73", &makeLevel<Level73>},
    LevelEntry{34, "Level74", "lvl74", &makeLevel<Level74>},
    LevelEntry{35, "Level75", "lvl75", &makeLevel<Level75>},
    LevelEntry{36, "Level143", "lvl43y", &makeLevel<Level143>},
    LevelEntry{37, "Level144", "lvl44y", &makeLevel<Level144>},
    LevelEntry{38, "Level145", "lvl45y", &makeLevel<Level145>},
    LevelEntry{39, "Level146", "lvl46y", &makeLevel<Level146>},
    LevelEntry{40, "Level147", "lvl47y", &makeLevel<Level147>},
    LevelEntry{41, "Level148", "lvl48y", &makeLevel<Level148>},
};

}  // namespace

// The table has static storage, so the span, and the pointers that find returns into it, stay
// valid for the whole run of the program.
std::span<const LevelEntry> LevelRegistry::entries() { return kLevels; }

const LevelEntry* LevelRegistry::find(int32_t id) {
    // Searches by the id field instead of indexing with id - 1, so a missing or moved row cannot
    // yield the wrong level. Callers must expect null for an id without a row.
    auto it = std::find_if(kLevels.begin(), kLevels.end(), [id](const LevelEntry& e) { return e.id == id; });
    return it == kLevels.end() ? nullptr : &*it;
}

std::optional<int32_t> LevelRegistry::levelIdAt(int32_t position) {
    // The check has to come before the cast: position 0 would become -1 and then a huge unsigned
    // index. Positions count from 1 and the array from 0, so position 1 reads entry 0.
    if (position < 1 || position > PhisicConstants::POSITIONS) return std::nullopt;
    return PhisicConstants::LEVEL_ARRAY[static_cast<size_t>(position - 1)];
}

std::optional<int32_t> LevelRegistry::positionOf(int32_t id) {
    const auto& order = PhisicConstants::LEVEL_ARRAY;
    // The inverse of levelIdAt: an id found at index 33 gives position 34. If an id stood in the
    // array twice, the first position would win.
    auto it = std::find(order.begin(), order.end(), id);
    if (it == order.end()) return std::nullopt;
    return static_cast<int32_t>(it - order.begin()) + 1;
}

std::string LevelRegistry::className(int32_t id) {
    // Computed without the table, so that make can name a level that has no row. The numbering
    // jumps after id 35: 35 gives 40 + 35 = 75, while 36 gives 107 + 36 = 143. These names must
    // agree with the table's.
    if (id >= 1 && id <= 35) return "Level" + std::to_string(40 + id);
    if (id >= 36 && id <= 41) return "Level" + std::to_string(107 + id);
    return {};
}

MadeLevel LevelRegistry::make(int32_t id, rt::Container& layer) {
    const LevelEntry* entry = find(id);
    // Two refusals are told apart by className: an empty name means that the id itself is unknown,
    // a name means that the id is valid but the table has no row for it.
    if (!entry) {
        const std::string name = className(id);
        if (name.empty())
            return {nullptr, "level id " + std::to_string(id) + " is outside 1..41"};
        return {nullptr, "level id " + std::to_string(id) + " (" + name + ") is not built yet"};
    }
    // The error stays empty on success, though callers should test the result itself, which looks
    // at the level pointer.
    return {entry->make(layer), {}};
}

MadeLevel LevelRegistry::makeAtPosition(int32_t position, rt::Container& layer) {
    const std::optional<int32_t> id = levelIdAt(position);
    if (!id) return {nullptr, "play position " + std::to_string(position) + " is outside 1..41"};
    MadeLevel made = make(*id, layer);
    // Puts the position in front of the reason from make, so the text names both the position
    // asked for and the id it led to.
    if (!made) made.error = "play position " + std::to_string(position) + ": " + made.error;
    return made;
}

}  // namespace game
