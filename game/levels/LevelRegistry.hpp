// The levels by level id, for the level factory of the document object and for the tests and
// the scenario driver. A level id or play position whose level is not built yet is refused
// with a clear error, never a crash.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/levels/AllLevels.hpp"

namespace rt {
class Container;
}

namespace game {

struct LevelEntry {
    int32_t id;                  // level id 1..41
    std::string_view className;  // "Level61"
    std::string_view symbol;     // its scene symbol, "lvl61"
    std::unique_ptr<AllLevels> (*make)(rt::Container& layer);
};

// A level made, or the reason none was.
struct MadeLevel {
    std::unique_ptr<AllLevels> level;
    std::string error;
    explicit operator bool() const { return level != nullptr; }
};

class LevelRegistry {
public:
    // The levels built so far, by level id.
    static std::span<const LevelEntry> entries();
    static const LevelEntry* find(int32_t id);

    // Level id of a play position 1..41 (LEVEL_ARRAY), or nothing outside that range.
    static std::optional<int32_t> levelIdAt(int32_t position);
    // Play position of a level id 1..41, or nothing.
    static std::optional<int32_t> positionOf(int32_t id);
    // Class name of a level id: Level41..Level75 for 1..35, Level143..Level148 for 36..41;
    // empty outside 1..41.
    static std::string className(int32_t id);

    // Builds the level on the layer: its scene becomes the layer's topmost child.
    [[nodiscard]] static MadeLevel make(int32_t id, rt::Container& layer);
    [[nodiscard]] static MadeLevel makeAtPosition(int32_t position, rt::Container& layer);
};

}  // namespace game
