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
    bool visible = true;
    bool mouseEnabled = true;
    bool mouseChildren = true;
    bool handCursor = false;
    std::optional<int32_t> frame;  // a clip child shown at this frame instead of 1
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
    // Loads every *.json under dir (sorted by path); throws CatalogueError on the first fault.
    void loadDirectory(const std::filesystem::path& dir);
    // Loads one file's text; `file` names it in errors. Cross-file checks run in finish().
    void loadText(std::string_view text, const std::string& file);
    // Checks that every referenced symbol exists and there are no cycles; throws CatalogueError.
    void finish();
    void clear();

    const SymbolDef* symbol(std::string_view name) const;
    const SoundDef* sound(std::string_view name) const;
    bool hasSymbol(std::string_view name) const { return symbol(name) != nullptr; }
    bool hasSound(std::string_view name) const { return sound(name) != nullptr; }
    std::vector<std::string> symbolNames() const;
    std::vector<std::string> soundNames() const;

    // Makes a clip of the symbol with its children, at frame 1 (or as the symbol plays),
    // running the frame-1 actions before it returns. Throws UnknownAsset for an unknown name.
    ClipPtr make(std::string_view name) const;

private:
    std::map<std::string, std::shared_ptr<SymbolDef>, std::less<>> symbols_;
    std::map<std::string, SoundDef, std::less<>> sounds_;
};

}  // namespace rt
