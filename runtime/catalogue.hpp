// The asset catalogue: every symbol the scripts make or address and every library sound,
// read from the JSON files of an assets folder (format: docs/catalogue.md).
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display.hpp"

namespace rt {

struct ChildDef;

struct SymbolDef {
    std::string name;   // library name, or "<parent>.<child>" for an inline definition
    std::string file;   // the catalogue file it came from
    int32_t frames = 1;
    bool plays = false;  // plays itself when made
    bool loops = false;  // at its last frame goes on at frame 1 instead of halting
    bool pointer = true;  // false: the clip and everything in it take no pointer
    std::map<int32_t, std::vector<std::string>> actions;  // frame -> named actions
    Shape shape;
    std::vector<ChildDef> children;  // bottom to top
};

struct ChildDef {
    enum class Kind { Clip, Text, Shape };
    Kind kind = Kind::Clip;
    std::string name;
    std::string symbol;                            // library symbol of a clip child, or empty
    std::shared_ptr<const SymbolDef> inlineSymbol;  // inline definition of a clip child
    double x = 0, y = 0;
    Shape shape;        // text and shape children; overrides a clip's own shape when set
    std::string text;   // starting text of a text child
    // Flags switch off (or, for the hand, on) what the child's symbol gives; they are set before
    // the child's own frame actions run, so a "hand" action still takes.
    bool visible = true;
    bool mouseEnabled = true;
    bool mouseChildren = true;
    bool handCursor = false;
    std::optional<int32_t> frame;  // a clip child shown (stopped) at this frame instead of 1
};

struct SoundDef {
    std::string name;
    int32_t frames = 1;  // length when played once
};

// A refused catalogue: names the file, the symbol (empty when the fault is not in one) and the fault.
class CatalogueError : public std::runtime_error {
public:
    CatalogueError(std::string file, std::string symbol, std::string fault);
    const std::string file;
    const std::string symbol;
    const std::string fault;
};

// An unknown symbol or sound asked for by code: a programming error.
class UnknownAsset : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Catalogue {
public:
    // Limits that keep a hostile catalogue from costing unbounded time or memory, with ample room
    // over the game's own (largest file 22 KB, largest scene 54 objects, 5 levels of clips).
    static constexpr size_t kMaxFileBytes = 1 << 20;  // bytes of one catalogue file
    static constexpr uint64_t kMaxObjects = 4096;     // display objects made with one symbol
    static constexpr uint32_t kMaxDepth = 32;         // levels of clips in one symbol, itself included
    // Loads every *.json under dir, subfolders included (sorted by path), then finish(); throws
    // CatalogueError on the first fault and then leaves the catalogue as it was.
    void loadDirectory(const std::filesystem::path& dir);
    // Loads one file's text (at most kMaxFileBytes); `file` names it in errors. Cross-file checks run in finish(). A file
    // refused leaves nothing of itself behind.
    void loadText(std::string_view text, const std::string& file);
    // Checks that every referenced symbol exists, that the frames children are shown at exist,
    // that there are no cycles and that making any symbol stays within kMaxObjects and
    // kMaxDepth; throws CatalogueError. make() needs it after loadText(). Its time and memory are
    // linear in the size of the definitions.
    void finish();
    void clear();

    const SymbolDef* symbol(std::string_view name) const;
    const SoundDef* sound(std::string_view name) const;
    bool hasSymbol(std::string_view name) const { return symbol(name) != nullptr; }
    bool hasSound(std::string_view name) const { return sound(name) != nullptr; }
    std::vector<std::string> symbolNames() const;
    std::vector<std::string> soundNames() const;

    // Makes a clip of the symbol with its children, at frame 1 (or as the symbol plays),
    // running the frame-1 actions before it returns: each child's first, in sibling order, each
    // once it is on its parent, then the clip's own. Throws UnknownAsset for an unknown name and
    // std::logic_error when loadText() was not followed by finish().
    [[nodiscard]] ClipPtr make(std::string_view name) const;

private:
    // Recursive, one level a clip: finish() has refused every symbol nested deeper than kMaxDepth.
    ClipPtr build(const std::shared_ptr<const SymbolDef>& symbol, const ChildDef* as, Container* parent) const;
    void addChild(const ChildDef& def, Container& parent) const;

    std::map<std::string, std::shared_ptr<SymbolDef>, std::less<>> symbols_;
    std::map<std::string, SoundDef, std::less<>> sounds_;
    std::map<std::string, std::string, std::less<>> soundFiles_;
    bool finished_ = true;
};

}  // namespace rt
