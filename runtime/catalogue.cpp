/*
 * Reads JSON catalogue files into symbol and sound definitions, checks them and builds display
 * objects from them. loadText() checks one file by itself and adds it only when all of it is
 * valid; finish() then checks what spans files, namely references, cycles and size limits.
 * finished_ ties the two together: a load clears it, finish() sets it, and make() refuses to build
 * while it is false, because the recursive building relies on those checks. loadDirectory() runs
 * the whole sequence on a copy, so a bad folder leaves the catalogue as it was.
 */
#include "runtime/catalogue.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>

#include "runtime/json.hpp"

namespace rt {

// The base class is initialised before the members, so the message is put together before the
// strings are moved away. File "a.json", symbol "btn" and fault "x" give "a.json: symbol 'btn':
// x"; an empty symbol drops the middle part.
CatalogueError::CatalogueError(std::string f, std::string s, std::string why)
    : std::runtime_error(f + ": " + (s.empty() ? std::string() : "symbol '" + s + "': ") + why),
      file(std::move(f)),
      symbol(std::move(s)),
      fault(std::move(why)) {}

namespace {

// Upper bound of every number read through whole(): frame counts, start frames and sound lengths.
constexpr int32_t kMaxFrames = 1000000;

// Turns the JSON of one file into definitions and throws at the first fault. It keeps the file and
// the current symbol only for the error message, so the caller must call setSymbol() before
// reading each entry.
class FileReader {
public:
    explicit FileReader(const std::string& file) : file_(file) {}

    [[noreturn]] void fail(const std::string& fault) const { throw CatalogueError(file_, symbol_, fault); }

    void setSymbol(std::string s) { symbol_ = std::move(s); }

    // Refuses a misspelt key that would otherwise be ignored without a word. `where` is the prefix
    // that leads the message to the nested child.
    void keysIn(const json::Value& obj, std::initializer_list<std::string_view> allowed, const std::string& where) {
        for (const auto& [k, v] : obj.members())
            if (std::find(allowed.begin(), allowed.end(), k) == allowed.end())
                fail(where + "unknown key '" + k + "'");
    }

    bool flag(const json::Value& v, const std::string& what) {
        if (!v.isBool()) fail(what + " must be true or false");
        return v.asBool();
    }

    double number(const json::Value& v, const std::string& what) {
        if (!v.isNumber() || !std::isfinite(v.asNumber())) fail(what + " must be a number");
        return v.asNumber();
    }

    int32_t whole(const json::Value& v, const std::string& what, int32_t least) {
        double d = number(v, what);
        // The range is tested on the double, before the cast, so the conversion to int32_t cannot
        // overflow. 3.0 passes as 3, while 2.5 is refused.
        if (d != std::floor(d) || d < least || d > kMaxFrames)
            fail(what + " must be a whole number from " + std::to_string(least) + " to " + std::to_string(kMaxFrames));
        return static_cast<int32_t>(d);
    }

    Shape shape(const json::Value& v, const std::string& where) {
        if (!v.isObject() || v.members().size() != 1)
            fail(where + "a shape is one of {\"rect\": [...]}, {\"ellipse\": [...]}, {\"polygon\": [...]}");
        const auto& [kind, arr] = v.members().front();
        if (kind != "rect" && kind != "ellipse" && kind != "polygon") fail(where + "unknown shape '" + kind + "'");
        if (!arr.isArray()) fail(where + "shape " + kind + " must be an array of numbers");
        std::vector<double> n;
        for (const auto& item : arr.items()) n.push_back(number(item, where + "shape " + kind + " entry"));
        Shape s;
        if (kind == "polygon") {
            // Six numbers make three points; seven fail because the last x would have no y.
            if (n.size() < 6 || n.size() % 2 != 0) fail(where + "shape polygon needs at least 3 points (x, y pairs)");
            s.kind = Shape::Kind::Polygon;
            for (size_t i = 0; i < n.size(); i += 2) s.points.push_back({n[i], n[i + 1]});
            return s;
        }
        if (n.size() != 4) fail(where + "shape " + kind + " must be [x, y, width, height]");
        // Zero width or height is accepted; only negative sizes are refused.
        if (n[2] < 0 || n[3] < 0) fail(where + "negative size in shape " + kind);
        s.kind = kind == "rect" ? Shape::Kind::Rectangle : Shape::Kind::Ellipse;
        s.box = {n[0], n[1], n[2], n[3]};
        return s;
    }

    // The symbol keys of `obj` (a library symbol, or an inline definition of a child).
    std::shared_ptr<SymbolDef> symbol(const json::Value& obj, const std::string& name, const std::string& where) {
        // Unknown keys are not looked for here: loadText() and child() each run keysIn() with
        // their own list before calling. For nested inline definitions this method and child()
        // call each other.
        auto def = std::make_shared<SymbolDef>();
        def->name = name;
        def->file = file_;
        // Read before the actions, whose frame numbers are checked against it.
        if (auto v = obj.get("frames")) def->frames = whole(*v, where + "frames", 1);
        if (auto v = obj.get("plays")) def->plays = flag(*v, where + "plays");
        if (auto v = obj.get("loops")) def->loops = flag(*v, where + "loops");
        if (auto v = obj.get("shape")) def->shape = shape(*v, where);
        if (auto v = obj.get("actions")) {
            if (!v->isObject()) fail(where + "actions must be an object of frame numbers");
            for (const auto& [key, list] : v->members()) {
                // The length limit keeps std::stoi within int32_t, since seven digits give at most
                // 9999999. Leading zeros pass, so "1" and "01" mean the same frame and their names
                // end up in one list.
                bool digits = !key.empty() && key.size() <= 7 &&
                              std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; });
                int32_t frame = digits ? std::stoi(key) : 0;
                if (!digits || frame < 1) fail(where + "actions: '" + key + "' is not a frame number");
                if (frame > def->frames)
                    fail(where + "action on frame " + key + ", but the symbol has " + std::to_string(def->frames) +
                         " frame" + (def->frames == 1 ? "" : "s"));
                if (!list.isArray() || list.size() == 0) fail(where + "actions of frame " + key + " must be a list of names");
                auto& names = def->actions[frame];
                for (const auto& a : list.items()) {
                    if (!a.isString() || a.asString().empty())
                        fail(where + "actions of frame " + key + " must be non-empty names");
                    names.push_back(a.asString());
                }
            }
        }
        if (auto v = obj.get("children")) {
            if (!v->isArray()) fail(where + "children must be a list");
            std::set<std::string> names;
            for (const auto& c : v->items()) {
                def->children.push_back(child(c, name, where));
                // Names need to be unique among siblings only; the same name may appear again
                // under another parent.
                if (!names.insert(def->children.back().name).second)
                    fail(where + "duplicate child name '" + def->children.back().name + "'");
            }
        }
        return def;
    }

    ChildDef child(const json::Value& obj, const std::string& parentSymbol, const std::string& parentWhere) {
        if (!obj.isObject()) fail(parentWhere + "a child must be an object");
        auto nameV = obj.get("name");
        if (!nameV || !nameV->isString() || nameV->asString().empty())
            fail(parentWhere + "a child needs a non-empty \"name\"");
        ChildDef c;
        c.name = nameV->asString();
        // The dot separates the levels of a path, as in "zrv_all.returnmain", so a name holding
        // one could not be told from two levels.
        if (c.name.find('.') != std::string::npos) fail(parentWhere + "child name '" + c.name + "' holds a '.'");
        const std::string where = parentWhere + "child '" + c.name + "': ";
        keysIn(obj,
               {"name", "x", "y", "symbol", "text", "shape", "pointer", "childrenPointer", "hand", "visible", "frame",
                "frames", "plays", "loops", "actions", "children"},
               where);
        // Any one of these keys makes the child an inline definition. "shape" is not among them,
        // because it may go with every kind of child.
        bool inlineDef = obj.has("frames") || obj.has("plays") || obj.has("loops") || obj.has("actions") ||
                         obj.has("children");
        bool hasSymbol = obj.has("symbol"), hasText = obj.has("text");
        // The three flags add up as 0 or 1 each, so a sum of 2 or 3 means that kinds were mixed. A
        // sum of 0 is left to the chain below, which then accepts only a bare shape.
        if (hasSymbol + hasText + inlineDef > 1)
            fail(where + "a child is one of: a \"symbol\", a \"text\", or an inline definition");
        if (auto v = obj.get("x")) c.x = number(*v, where + "x");
        if (auto v = obj.get("y")) c.y = number(*v, where + "y");
        if (auto v = obj.get("shape")) c.shape = shape(*v, where);
        if (auto v = obj.get("visible")) c.visible = flag(*v, where + "visible");
        if (auto v = obj.get("hand")) c.handCursor = flag(*v, where + "hand");
        // One key sets both flags; "childrenPointer" below can then switch off the children alone.
        if (auto v = obj.get("pointer")) c.mouseEnabled = c.mouseChildren = flag(*v, where + "pointer");
        if (hasSymbol) {
            auto v = obj.get("symbol");
            if (!v->isString() || v->asString().empty()) fail(where + "symbol must be a name");
            c.kind = ChildDef::Kind::Clip;
            c.symbol = v->asString();
        } else if (inlineDef) {
            c.kind = ChildDef::Kind::Clip;
            // The definition is named by its path, for example "panel.row" for child "row" of
            // "panel". finish() cuts the owner's name off again to describe where a fault lies.
            auto def = symbol(obj, parentSymbol + "." + c.name, where);
            // symbol() has read the same "shape" key from this object, so it is cleared here and
            // held only once.
            def->shape = Shape{};  // the child's shape is kept on the child
            c.inlineSymbol = def;
        } else if (hasText) {
            auto v = obj.get("text");
            if (!v->isString()) fail(where + "text must be a text");
            c.kind = ChildDef::Kind::Text;
            c.text = v->asString();
        } else if (obj.has("shape")) {
            c.kind = ChildDef::Kind::Shape;
        } else {
            fail(where + "a child needs a \"symbol\", a \"text\", a \"shape\" or an inline definition");
        }
        // Handled after the kind is known, because only clips may have it. It can only switch off:
        // true does not undo a "pointer" of false.
        if (auto v = obj.get("childrenPointer")) {
            if (c.kind != ChildDef::Kind::Clip) fail(where + "childrenPointer is for clip children");
            if (!flag(*v, where + "childrenPointer")) c.mouseChildren = false;
        }
        if (auto v = obj.get("frame")) {
            if (c.kind != ChildDef::Kind::Clip) fail(where + "frame is for clip children");
            c.frame = whole(*v, where + "frame", 1);
            // Only an inline definition can be checked at this point. The target of a "symbol" may
            // be in a file not yet loaded, so finish() checks that case.
            if (c.inlineSymbol && *c.frame > c.inlineSymbol->frames)
                fail(where + "frame " + std::to_string(*c.frame) + ", but it has " +
                     std::to_string(c.inlineSymbol->frames) + " frames");
        }
        return c;
    }

private:
    std::string file_;
    std::string symbol_;
};

std::string lineAndColumn(std::string_view text, size_t offset) {
    size_t line = 1, col = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            col = 1;
        } else {
            ++col;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(col);
}

std::string tooLarge(uintmax_t bytes) {
    return "the file has " + std::to_string(bytes) + " bytes, more than the limit of " +
           std::to_string(Catalogue::kMaxFileBytes);
}

}  // namespace

// Faults are thrown while the new definitions are still in local lists, so a refused file adds
// nothing. References to other symbols are not resolved here, which lets files be loaded in any
// order.
void Catalogue::loadText(std::string_view text, const std::string& file) {
    FileReader r(file);
    if (text.size() > kMaxFileBytes) r.fail(tooLarge(text.size()));
    auto parsed = json::parse(text);
    if (!parsed) r.fail("JSON syntax error at " + lineAndColumn(text, parsed.error.offset) + ": " + parsed.error.message);
    // JSON keeps the last of two equal keys; a catalogue would then lose a symbol or a child
    // silently, so the reader's report of the first repeat refuses the file.
    if (const auto& dup = parsed.repeatedKey) {
        // Takes the symbol's name out of the key path. In "symbols.btn.frames" the next separator
        // is at 11, so 11 - 8 = 3 characters give "btn". With no separator left, npos - 8 still
        // exceeds the rest and substr stops at the end.
        if (dup->starts_with("symbols.")) r.setSymbol(dup->substr(8, dup->find_first_of(".[", 8) - 8));
        r.fail("duplicate key '" + *dup + "'");
    }
    const json::Value& top = *parsed.value;
    if (!top.isObject()) r.fail("a catalogue file is an object with \"symbols\" and \"sounds\"");
    r.keysIn(top, {"symbols", "sounds"}, "");

    std::vector<std::shared_ptr<SymbolDef>> symbols;
    std::vector<SoundDef> sounds;
    if (auto v = top.get("symbols")) {
        if (!v->isObject()) r.fail("\"symbols\" must be an object");
        for (const auto& [name, def] : v->members()) {
            r.setSymbol(name);
            if (name.empty() || name.find('.') != std::string::npos) r.fail("a symbol name is non-empty and holds no '.'");
            if (!def.isObject()) r.fail("a symbol must be an object");
            r.keysIn(def, {"frames", "plays", "loops", "actions", "shape", "children", "pointer"}, "");
            auto s = r.symbol(def, name, "");
            if (auto p = def.get("pointer")) s->pointer = r.flag(*p, "pointer");
            // This looks only at files loaded earlier; a name repeated within this file was
            // already refused as a duplicate key.
            if (auto it = symbols_.find(name); it != symbols_.end())
                r.fail("defined twice (also in " + it->second->file + ")");
            symbols.push_back(std::move(s));
        }
    }
    if (auto v = top.get("sounds")) {
        // Otherwise a fault of the sounds section would be reported under the last symbol read.
        r.setSymbol("");
        if (!v->isObject()) r.fail("\"sounds\" must be an object of lengths in frames");
        for (const auto& [name, len] : v->members()) {
            r.setSymbol(name);
            if (name.empty()) r.fail("a sound needs a name");
            SoundDef s{name, r.whole(len, "sound length in frames", 1)};
            if (auto it = soundFiles_.find(name); it != soundFiles_.end())
                r.fail("sound defined twice (also in " + it->second + ")");
            sounds.push_back(std::move(s));
        }
    }
    // All checked: now the file goes in whole.
    for (auto& s : symbols) symbols_.emplace(s->name, std::move(s));
    for (auto& s : sounds) {
        // Filled before the next call, which moves the record away.
        soundFiles_.emplace(s.name, file);
        sounds_.emplace(s.name, std::move(s));
    }
    // The new symbols may refer to unknown ones or close a cycle, so make() is barred until
    // finish() has run again.
    finished_ = false;
}

namespace {

// "a -> b -> a", shortened in the middle when the cycle is long, so that the message stays small.
std::string describeCycle(const std::vector<std::string_view>& names) {
    // Up to 12 names are listed in full. Of 20, the first 6 (0 to 5) and the last 5 (15 to 19) are
    // shown around "...", then the first name again to close the circle and the total count.
    constexpr size_t kShown = 12;
    std::string out;
    auto add = [&](std::string_view n) { out += std::string(n) + " -> "; };
    if (names.size() <= kShown) {
        for (auto n : names) add(n);
    } else {
        for (size_t i = 0; i < kShown / 2; ++i) add(names[i]);
        out += "... -> ";
        for (size_t i = names.size() - kShown / 2 + 1; i < names.size(); ++i) add(names[i]);
    }
    // Needs at least one name, which holds because the cycle passed in starts at a library symbol.
    out += std::string(names.front());
    if (names.size() > kShown) out += " (" + std::to_string(names.size()) + " symbols)";
    return out;
}

}  // namespace

// Works in three passes: build the graph and check references, walk it for cycles while adding up
// sizes, then compare the sums with the limits. A throw leaves finished_ unchanged, so a catalogue
// that was not ready stays so.
void Catalogue::finish() {
    // Every definition, library or inline, is a node and every clip child an edge to the node of
    // its symbol. The walks keep their own stacks, so that a long chain of symbols or a deep
    // nesting cannot exhaust the call stack, and each node is computed once, so that symbols
    // holding many of each other cost no more than their definitions.
    struct Node {
        Node(const SymbolDef* d, const SymbolDef* o) : def(d), owner(o) {}
        const SymbolDef* def = nullptr;
        const SymbolDef* owner = nullptr;  // the library symbol the definition belongs to
        std::vector<size_t> clips;         // nodes of its clip children, in sibling order
        uint64_t others = 0;               // its text and shape children
        uint64_t objects = 0;              // display objects made with it, itself included (capped)
        uint32_t depth = 0;                // levels of clips, itself included (capped)
        uint8_t colour = 0;                // 0 not seen, 1 on the walk's stack, 2 done
        size_t onStackAt = 0;
    };
    std::vector<Node> nodes;
    // The keys are views into the names held by symbols_, which does not change during this
    // method. Library symbols take the nodes from 0 to library.size() - 1 and inline definitions
    // come after them; the later passes rely on this to loop over library symbols alone.
    std::map<std::string_view, size_t, std::less<>> library;
    for (const auto& [name, sym] : symbols_) {
        library.emplace(name, nodes.size());
        nodes.emplace_back(sym.get(), sym.get());
    }

    // References and child frames, each library symbol with its inline definitions in document order.
    for (size_t lib = 0, libraries = nodes.size(); lib < libraries; ++lib) {
        const SymbolDef& owner = *nodes[lib].def;
        std::vector<std::pair<size_t, size_t>> stack{{lib, 0}};  // node, next child
        while (!stack.empty()) {
            // Copied, not referenced, because pushing onto the stack may move its entries.
            auto [at, next] = stack.back();
            const SymbolDef& s = *nodes[at].def;
            if (next == s.children.size()) {
                stack.pop_back();
                continue;
            }
            // Advanced before a nested definition is pushed, while back() is still this entry.
            ++stack.back().second;
            const ChildDef& c = s.children[next];
            // The child's path inside its library symbol: with owner "panel" and definition
            // "panel.row", substr(6) leaves "row" and child "icon" becomes "row.icon".
            const std::string here =
                (&s == &owner ? std::string() : s.name.substr(owner.name.size() + 1) + ".") + c.name;
            if (c.inlineSymbol) {
                // nodes.size() is the index the new node gets two lines below, so it must be read
                // before that node is added. Adding may also move all nodes, which is why they are
                // reached by index here, while s, c and owner refer to the definitions themselves.
                nodes[at].clips.push_back(nodes.size());
                stack.emplace_back(nodes.size(), 0);
                nodes.emplace_back(c.inlineSymbol.get(), &owner);
            } else if (!c.symbol.empty()) {
                auto target = library.find(c.symbol);
                if (target == library.end())
                    throw CatalogueError(owner.file, owner.name,
                                         "child '" + here + "' refers to unknown symbol '" + c.symbol + "'");
                const SymbolDef& t = *nodes[target->second].def;
                if (c.frame && *c.frame > t.frames)
                    throw CatalogueError(owner.file, owner.name,
                                         "child '" + here + "' shown at frame " + std::to_string(*c.frame) + ", but '" +
                                             c.symbol + "' has " + std::to_string(t.frames) + " frames");
                nodes[at].clips.push_back(target->second);
            } else {
                ++nodes[at].others;
            }
        }
    }

    // Cycles, and what making each symbol builds: depth first, children before their parent.
    const uint64_t objectsCap = kMaxObjects + 1;
    // One above the limit is enough to show that it was passed. Capping there keeps the sums from
    // overflowing when symbols hold many of each other.
    const uint32_t depthCap = kMaxDepth + 1;
    // Starting from library symbols is enough, since each inline definition is reached from the
    // one that owns it.
    for (size_t root = 0; root < library.size(); ++root) {
        if (nodes[root].colour == 2) continue;
        std::vector<std::pair<size_t, size_t>> stack{{root, 0}};  // node, next clip child
        nodes[root].colour = 1;
        nodes[root].onStackAt = 0;
        while (!stack.empty()) {
            auto [at, next] = stack.back();
            // This reference stays valid because no node is added in this pass.
            Node& n = nodes[at];
            if (next < n.clips.size()) {
                ++stack.back().second;
                Node& child = nodes[n.clips[next]];
                // A child still on the stack is its own ancestor, which closes a cycle. Inline
                // definitions on the way are left out of the message, as they have no name of
                // their own in the catalogue.
                if (child.colour == 1) {
                    // Only a library symbol can be reached twice, so the cycle starts at one.
                    std::vector<std::string_view> cycle;
                    for (size_t i = child.onStackAt; i < stack.size(); ++i)
                        if (const SymbolDef* d = nodes[stack[i].first].def; d == nodes[stack[i].first].owner)
                            cycle.push_back(d->name);
                    throw CatalogueError(child.def->file, child.def->name, "cycle of symbols: " + describeCycle(cycle));
                }
                if (child.colour == 0) {
                    child.colour = 1;
                    // The size before the push is the index the child will have on the stack,
                    // where the cycle message starts reading.
                    child.onStackAt = stack.size();
                    stack.emplace_back(n.clips[next], 0);
                }
                continue;
            }
            // Reached once all clip children are done. A symbol with two texts and two uses of a
            // clip worth 3 objects counts 1 + 2 + 3 + 3 = 9; its depth is one more than its
            // deepest clip child, or 1 without any.
            uint64_t objects = std::min<uint64_t>(1 + n.others, objectsCap);
            uint32_t depth = 1;
            for (size_t c : n.clips) {
                objects = std::min(objects + nodes[c].objects, objectsCap);
                depth = std::max(depth, std::min(nodes[c].depth + 1, depthCap));
            }
            n.objects = objects;
            n.depth = depth;
            n.colour = 2;
            stack.pop_back();
        }
    }

    // Inline definitions need no check of their own, because their figures are already part of
    // their owner's.
    for (size_t lib = 0; lib < library.size(); ++lib) {
        const Node& n = nodes[lib];
        if (n.depth > kMaxDepth)
            throw CatalogueError(n.def->file, n.def->name,
                                 "clips nested more than " + std::to_string(kMaxDepth) + " levels deep");
        if (n.objects > kMaxObjects)
            throw CatalogueError(n.def->file, n.def->name,
                                 "making it would create more than " + std::to_string(kMaxObjects) + " display objects");
    }
    finished_ = true;
}

// Adds to what is already loaded, so loading a folder again fails with "defined twice" unless
// clear() comes first. All work is done on `next`, and *this changes only after finish() has
// accepted the result.
void Catalogue::loadDirectory(const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) throw CatalogueError(dir.string(), "", "no such folder");
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
    // A listing error ends the loop early, so it must be told apart here from a folder that was
    // listed to its end.
    if (ec) throw CatalogueError(dir.string(), "", "cannot list the folder: " + ec.message());
    if (files.empty()) throw CatalogueError(dir.string(), "", "no catalogue files (*.json) in the folder");
    // The order of a directory listing is unspecified; sorting makes the same file get the blame
    // for a clash each time.
    std::sort(files.begin(), files.end());

    Catalogue next = *this;
    for (const auto& f : files) {
        // The size is checked before reading, and the read stops past the limit should the file grow.
        if (uintmax_t size = fs::file_size(f, ec); !ec && size > kMaxFileBytes)
            throw CatalogueError(f.string(), "", tooLarge(size));
        std::ifstream in(f, std::ios::binary);
        if (!in.is_open()) throw CatalogueError(f.string(), "", "cannot open the file");
        // The one extra byte shows whether the limit was passed: a file of exactly kMaxFileBytes
        // leaves it unused and is accepted, while a longer one fills it and loadText() refuses the
        // text.
        std::string text(kMaxFileBytes + 1, '\0');
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        // Only bad() is tested, because a file shorter than the buffer normally ends the read with
        // the eof and fail bits set.
        if (in.bad()) throw CatalogueError(f.string(), "", "cannot read the file");
        text.resize(static_cast<size_t>(in.gcount()));
        next.loadText(text, f.string());
    }
    // Run once after the last file, so symbols may refer to each other across files.
    next.finish();
    *this = std::move(next);
}

void Catalogue::clear() {
    symbols_.clear();
    sounds_.clear();
    soundFiles_.clear();
    // An empty catalogue has nothing left to check; make() then throws UnknownAsset instead of
    // complaining about finish().
    finished_ = true;
}

const SymbolDef* Catalogue::symbol(std::string_view name) const {
    auto it = symbols_.find(name);
    return it == symbols_.end() ? nullptr : it->second.get();
}

// Returns null for an unknown name. The pointer leads into the catalogue's own table, so clear()
// or a successful loadDirectory() makes it invalid.
const SoundDef* Catalogue::sound(std::string_view name) const {
    auto it = sounds_.find(name);
    return it == sounds_.end() ? nullptr : &it->second;
}

std::vector<std::string> Catalogue::symbolNames() const {
    std::vector<std::string> out;
    for (const auto& [k, v] : symbols_) out.push_back(k);
    return out;
}

std::vector<std::string> Catalogue::soundNames() const {
    std::vector<std::string> out;
    for (const auto& [k, v] : sounds_) out.push_back(k);
    return out;
}

// The new clip has no parent, and no instance name or position is set on it; the caller places it.
ClipPtr Catalogue::make(std::string_view name) const {
    if (!finished_) throw std::logic_error("Catalogue::make before finish()");
    auto it = symbols_.find(name);
    if (it == symbols_.end()) throw UnknownAsset("unknown symbol '" + std::string(name) + "'");
    return build(it->second, nullptr, nullptr);
}

// `as` and `parent` are either both given, for a child, or both null, for a top-level clip. The
// recursion through addChild() ends because finish() has refused cycles and limited the depth.
ClipPtr Catalogue::build(const std::shared_ptr<const SymbolDef>& sym, const ChildDef* as, Container* parent) const {
    auto clip = std::make_shared<Clip>(sym);
    clip->setShape(sym->shape);
    // Switched off by the symbol, the pointer stays off: the child settings below can only turn it
    // off, so a child with "pointer": true does not bring it back.
    if (!sym->pointer) {
        clip->setMouseEnabled(false);
        clip->setMouseChildren(false);
    }
    if (as) {
        clip->setName(as->name);
        clip->setX(as->x);
        clip->setY(as->y);
        // A child's own shape replaces the symbol's; a child without one keeps it.
        if (as->shape.kind != Shape::Kind::None) clip->setShape(as->shape);
        if (!as->visible) clip->setVisible(false);
        if (!as->mouseEnabled) clip->setMouseEnabled(false);
        if (!as->mouseChildren) clip->setMouseChildren(false);
        if (as->handCursor) clip->setHandCursor(true);
        parent->addChild(clip);
    }
    // The children are made before the clip enters its first frame, so they are in place by then.
    for (const ChildDef& c : sym->children) addChild(c, *clip);
    int32_t frame = 1;
    clip->playing_ = sym->plays;
    // A child with a given frame is also stopped there, even if its symbol plays. "frame": 1
    // therefore differs from leaving the key out, which starts at 1 and follows the symbol's
    // `plays`.
    if (as && as->frame) {
        frame = *as->frame;
        clip->playing_ = false;
    }
    // playing_ is set before this call and not touched after it, so any change made on entering
    // the frame stands.
    clip->enterFrame(frame);
    return clip;
}

void Catalogue::addChild(const ChildDef& c, Container& parent) const {
    if (c.kind == ChildDef::Kind::Clip) {
        std::shared_ptr<const SymbolDef> sym = c.inlineSymbol;
        if (!sym) {
            auto it = symbols_.find(c.symbol);
            if (it == symbols_.end()) throw UnknownAsset("unknown symbol '" + c.symbol + "'");
            sym = it->second;
        }
        // The returned clip can be dropped, as build() has already added it to the parent.
        build(sym, &c, &parent);
        return;
    }
    std::shared_ptr<DisplayObject> o;
    if (c.kind == ChildDef::Kind::Text) {
        auto t = std::make_shared<TextField>();
        t->setText(c.text);
        o = t;
    } else {
        // A shape child is a plain display object that gets its outline from setShape() below.
        o = std::make_shared<DisplayObject>();
    }
    o->setName(c.name);
    o->setX(c.x);
    o->setY(c.y);
    o->setShape(c.shape);
    o->setVisible(c.visible);
    o->setMouseEnabled(c.mouseEnabled);
    o->setHandCursor(c.handCursor);
    parent.addChild(std::move(o));
}

}  // namespace rt
