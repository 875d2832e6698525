// Strict JSON reader: one pass over the bytes in one loop, with the open containers on a stack
// bounded by the depth limit, into one arena per document.
#include "runtime/json.hpp"

#include "runtime/json_node.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace rt::json {

namespace {

// Bytes that end the plain run of a string: the quote, the backslash, control characters and
// the lead of a multi-byte sequence (which must be checked).
constexpr auto kStringStop = [] {
    std::array<bool, 256> t{};
    for (int c = 0; c < 0x20; ++c) t[c] = true;
    for (int c = 0x80; c < 0x100; ++c) t[c] = true;
    t['"'] = true;
    t['\\'] = true;
    return t;
}();

// Moves p to the first byte that ends a plain run (or end): sixteen bytes at a time with SSE2,
// eight at a time in a machine word elsewhere, then byte by byte.
#if defined(__SSE2__)
// The bytes of the 16 at p that end a plain run, one bit each.
inline unsigned stopBits(const unsigned char* p) {
    const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    // Signed: below 0x20 holds the control bytes and every byte from 0x80 on.
    const __m128i stop = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(w, _mm_set1_epi8('"')), _mm_cmpeq_epi8(w, _mm_set1_epi8('\\'))),
                                      _mm_cmplt_epi8(w, _mm_set1_epi8(0x20)));
    return static_cast<unsigned>(_mm_movemask_epi8(stop));
}
#endif

inline const unsigned char* skipPlain(const unsigned char* p, const unsigned char* end) {
#if defined(__SSE2__)
    for (; end - p >= 16; p += 16)
        if (const unsigned hit = stopBits(p)) return p + __builtin_ctz(hit);
#endif
    constexpr uint64_t kOnes = 0x0101010101010101u;
    constexpr uint64_t kHigh = 0x8080808080808080u;
    while (end - p >= 8) {
        uint64_t w;
        std::memcpy(&w, p, 8);
        const uint64_t quote = w ^ (kOnes * '"');
        const uint64_t slash = w ^ (kOnes * '\\');
        // High bit of a byte set when it is zero / below 0x20; the lowest flagged byte is exact.
        const uint64_t stop = ((quote - kOnes) & ~quote) | ((slash - kOnes) & ~slash) | (w - kOnes * 0x20) | w;
        const uint64_t hit = stop & kHigh;
        if (hit) return p + (__builtin_ctzll(hit) >> 3);
        p += 8;
    }
    while (p != end && !kStringStop[*p]) ++p;
    return p;
}

// Whether the eight bytes of w are all digits, and their value when they are.
inline bool eightDigits(uint64_t w) {
    return ((w & 0xF0F0F0F0F0F0F0F0u) | (((w + 0x0606060606060606u) & 0xF0F0F0F0F0F0F0F0u) >> 4)) == 0x3333333333333333u;
}
inline uint32_t parseEight(uint64_t w) {
    w -= 0x3030303030303030u;
    w = w * 10 + (w >> 8);  // pairs of digits
    w = ((w & 0x000000FF000000FFu) * (100 + (1000000ull << 32)) + ((w >> 16) & 0x000000FF000000FFu) * (1 + (10000ull << 32))) >> 32;
    return static_cast<uint32_t>(w);
}

// How many of the 16 bytes at p come before the first that ends a plain run; 16 when none does.
inline size_t plainLength16(const unsigned char* p) {
#if defined(__SSE2__)
    return static_cast<size_t>(__builtin_ctz(stopBits(p) | 0x10000u));
#else
    return static_cast<size_t>(skipPlain(p, p + 16) - p);
#endif
}

inline bool isDigit(unsigned char c) { return static_cast<unsigned>(c - '0') < 10u; }

// Past the spaces at p. Compact text has none: one compare tells.
inline const unsigned char* skipSpaces(const unsigned char* p, const unsigned char* end) {
    if (p != end && *p > ' ') return p;
    while (p != end && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t')) ++p;
    return p;
}

inline int hexValue(unsigned char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Writes cp's UTF-8 bytes at o (room for four) and returns how many.
size_t putUtf8(char* o, uint32_t cp) {
    const auto byte = [](uint32_t b) { return static_cast<char>(b); };
    if (cp < 0x80) {
        o[0] = byte(cp);
        return 1;
    }
    if (cp < 0x800) {
        o[0] = byte(0xC0 | (cp >> 6));
        o[1] = byte(0x80 | (cp & 0x3F));
        return 2;
    }
    if (cp < 0x10000) {
        o[0] = byte(0xE0 | (cp >> 12));
        o[1] = byte(0x80 | ((cp >> 6) & 0x3F));
        o[2] = byte(0x80 | (cp & 0x3F));
        return 3;
    }
    o[0] = byte(0xF0 | (cp >> 18));
    o[1] = byte(0x80 | ((cp >> 12) & 0x3F));
    o[2] = byte(0x80 | ((cp >> 6) & 0x3F));
    o[3] = byte(0x80 | (cp & 0x3F));
    return 4;
}

// Length of the well-formed UTF-8 sequence at p (lead byte >= 0x80), or 0 when it is not one.
inline size_t utf8Length(const unsigned char* p, const unsigned char* end) {
    const unsigned char c = *p;
    const auto left = static_cast<size_t>(end - p);
    // Two and three bytes (every letter short of the supplementary planes) by their bits.
    if (c < 0xE0) return c >= 0xC2 && left >= 2 && (p[1] & 0xC0) == 0x80 ? 2 : 0;
    if (c < 0xF0) {
        if (left < 3 || (p[1] & 0xC0) != 0x80 || (p[2] & 0xC0) != 0x80) return 0;
        const uint32_t high = (c & 0x0Fu) << 12 | (p[1] & 0x3Fu) << 6;
        return high >= 0x800 && (high & 0xF800) != 0xD800 ? 3 : 0;  // not overlong, no surrogate
    }
    size_t n;
    unsigned char lo = 0x80, hi = 0xBF;  // range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0) lo = 0xA0;       // overlong
        else if (c == 0xED) hi = 0x9F;  // surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) lo = 0x90;       // overlong
        else if (c == 0xF4) hi = 0x8F;  // above U+10FFFF
    } else {
        return 0;
    }
    if (static_cast<size_t>(end - p) < n) return 0;
    if (p[1] < lo || p[1] > hi) return 0;
    for (size_t i = 2; i < n; ++i)
        if ((p[i] & 0xC0) != 0x80) return 0;
    return n;
}

// The bits of a value in a slot of the document being read, as two words: the kind with a
// string's length, and the number or node. It holds no reference of its own. Values are
// handed back in registers and stored a word at a time, never through a wider copy of
// narrower stores.
struct RawValue {
    uint64_t tag;
    uint64_t payload;
};
constexpr uint64_t kFailed = ~uint64_t{0};  // the tag of a read that failed

inline RawValue rawNode(Kind k, const void* node, uint32_t length = 0) {
    return {static_cast<uint64_t>(k) | uint64_t{length} << 32, reinterpret_cast<uintptr_t>(node)};
}
inline RawValue rawNumber(double d) {
    uint64_t bits;
    std::memcpy(&bits, &d, sizeof d);
    return {static_cast<uint64_t>(Kind::Number), bits};
}

// A member gathered while its object is open.
struct RawMember {
    StringNode* key;  // in the document's arena
    size_t offset;    // of the key's opening quote
    RawValue value;
};

// A key seen at a place of an object, for the object after it at the same depth. The first
// places of objects at the first depths are kept (deeper objects share the last depth's row),
// which bounds the table.
constexpr size_t kPredictedPlaces = 64;
constexpr size_t kPredictedDepths = 64;

struct Predicted {
    StringNode* node;
    uint64_t hash;
    uint32_t read;
};

// An open container.
struct Open {
    bool object;
    size_t base;           // its first entry on the gathering stack
    size_t at;             // an object's member being read, on the stack
    uint64_t seen;         // an object's filter of its keys' hashes
    std::string_view key;  // that member's key, for the path of a repeated key
    std::vector<Predicted>* shape;  // an object's keys as predicted from the last one at its depth
};

// A value's bits put into a slot of a Value's layout.
inline void store(void* to, RawValue v) {
    Internals::checkLayout();
    std::memcpy(static_cast<char*>(to), &v.tag, 8);
    std::memcpy(static_cast<char*>(to) + 8, &v.payload, 8);
}

// A member's bits put into a fresh slot of an object: its key, then its value.
inline void putMember(Member* to, const RawMember& m) {
    static_assert(sizeof(Member) == sizeof(Key) + sizeof(Value) && sizeof(Key) == sizeof(const char*));
    const char* key = m.key->bytes();
    std::memcpy(static_cast<void*>(to), &key, sizeof key);
    store(reinterpret_cast<char*>(to) + sizeof(Key), m.value);
}

// A text already in the document: keys and short strings repeat, and are mostly kept once. The
// table is a cache, one entry a slot, so a lookup costs one probe and the table never grows;
// a text whose slot another took is copied again. Entries of earlier reads are told apart by
// their read's number, so the table is never cleared.
struct Interned {
    uint32_t hash;  // the high half of the text's hash
    uint32_t read;
    StringNode* node;
};
constexpr size_t kInternedSlots = 1024;

// Whether node holds the bytes of s: short texts by overlapping words, within both.
inline bool sameBytes(const StringNode* node, std::string_view s) {
    const size_t n = s.size();
    if (node->length != n) return false;
    const char* a = node->bytes();
    const char* b = s.data();
    const auto word = [](const char* p, auto w) {
        std::memcpy(&w, p, sizeof w);
        return w;
    };
    if (n >= 8) {
        if (n > 16) return std::memcmp(a, b, n) == 0;
        return word(a, uint64_t{}) == word(b, uint64_t{}) && word(a + n - 8, uint64_t{}) == word(b + n - 8, uint64_t{});
    }
    if (n >= 4)
        return word(a, uint32_t{}) == word(b, uint32_t{}) && word(a + n - 4, uint32_t{}) == word(b + n - 4, uint32_t{});
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// Gathering stacks kept per thread between reads, so that a read reuses their capacity.
struct Scratch {
    std::vector<RawValue> items;
    std::vector<RawMember> members;
    std::vector<Open> open;
    std::string decoded;
    std::vector<Interned> texts = std::vector<Interned>(kInternedSlots);
    std::vector<std::vector<Predicted>> shapes = std::vector<std::vector<Predicted>>(kPredictedDepths);
    uint32_t read = 0;

    // Starts a read: entries of earlier reads count as empty, and when the numbers come round
    // again every entry is cleared, so that no entry of an old read passes for one of this.
    uint32_t begin() {
        if (++read == 0) {
            std::fill(texts.begin(), texts.end(), Interned{});
            for (std::vector<Predicted>& s : shapes) s.clear();
            read = 1;
        }
        return read;
    }

    void release() {
        constexpr size_t kKeep = 1u << 16;  // entries kept for the next read
        items.clear();
        members.clear();
        open.clear();
        if (items.capacity() > kKeep) std::vector<RawValue>().swap(items);
        if (members.capacity() > kKeep) std::vector<RawMember>().swap(members);
        if (decoded.capacity() > kKeep) std::string().swap(decoded);
    }
};

class Reader {
public:
    Reader(std::string_view text, size_t maxDepth)
        : begin_(reinterpret_cast<const unsigned char*>(text.data())),
          p_(begin_),
          end_(begin_ + text.size()),
          maxDepth_(maxDepth) {}
    ~Reader() {
        scratch_.items = std::move(items_);
        scratch_.members = std::move(members_);
        scratch_.open = std::move(open_);
        scratch_.release();
    }

    ParseResult run() {
        // One block for most documents: their nodes take about as many bytes as their text.
        const size_t n = static_cast<size_t>(end_ - begin_);
        arena_ = DocArena::create(n + 256, std::max<size_t>(4096, n / 4), false);
        read_ = scratch_.begin();
        ParseResult r;
        const RawValue top = document();
        bool ok = top.tag != kFailed;
        if (ok) {
            p_ = skipSpaces(p_, end_);
            if (p_ != end_) ok = fail(p_, "trailing text after the value");
        }
        if (ok) {
            r.value.emplace();
            store(&*r.value, top);  // takes over the arena's first reference, if it holds one
            if (Internals::counted(*r.value)) arena_->top = Internals::node(*r.value);
        }
        if (!ok || !Internals::counted(*r.value)) arena_->destroy();
        if (!ok) r.error = std::move(error_);
        else r.repeatedKey = std::move(repeat_);
        return r;
    }

private:
    // Faults are rare: their code stays out of the reading loop.
    [[gnu::cold, gnu::noinline]] RawValue failed(const unsigned char* at, std::string message) {
        fail(at, std::move(message));
        return {kFailed, 0};
    }
    [[gnu::cold, gnu::noinline]] RawValue failed(const unsigned char* at, const char* message) {
        return failed(at, std::string(message));
    }
    [[gnu::cold, gnu::noinline]] RawValue failedEnd() { return failed(end_, "unexpected end of input"); }

    [[gnu::cold, gnu::noinline]] bool fail(const unsigned char* at, std::string message) {
        error_.message = std::move(message);
        error_.offset = static_cast<size_t>(at - begin_);
        return false;
    }
    [[gnu::cold, gnu::noinline]] bool fail(const unsigned char* at, const char* message) {
        return fail(at, std::string(message));
    }

    // One loop over the text with a stack of the open containers in place of recursion, so
    // that the position stays in a register; it is handed over in p_ to the reading of numbers
    // and of strings longer than a block or with escapes.
    RawValue document() {
        const unsigned char* p = p_;
        const unsigned char* const end = end_;
        const auto skip = [&p, end] { p = skipSpaces(p, end); };
        RawValue v;
    value:
        skip();
        if (p == end) return failedEnd();
        switch (*p) {
            case '{':
                if (open_.size() >= maxDepth_) return deeper(p);
                open(true, members_.size(), shapeAt(open_.size() + 1));
                ++p;
                skip();
                if (p != end && *p == '}') {
                    ++p;
                    v = closeObject();
                    goto have;
                }
                goto key;
            case '[':
                if (open_.size() >= maxDepth_) return deeper(p);
                open(false, items_.size(), nullptr);
                ++p;
                skip();
                if (p != end && *p == ']') {
                    ++p;
                    v = closeArray();
                    goto have;
                }
                goto value;
            case '"': {
                std::string_view s;
                if (!string(p, s)) return {kFailed, 0};
                constexpr size_t kShared = 48;  // longer strings seldom repeat
                StringNode* n = s.size() <= kShared ? intern(s, keyHash(s)) : StringNode::make(arena_, s);
                v = rawNode(Kind::String, n, n->length);
                goto have;
            }
            case 't':
                if (!literal(p, "true", 4)) return failed(p, "invalid literal");
                v = {static_cast<uint64_t>(Kind::Bool), 1};
                goto have;
            case 'f':
                if (!literal(p, "false", 5)) return failed(p, "invalid literal");
                v = {static_cast<uint64_t>(Kind::Bool), 0};
                goto have;
            case 'n':
                if (!literal(p, "null", 4)) return failed(p, "invalid literal");
                v = {static_cast<uint64_t>(Kind::Null), 0};
                goto have;
            case '-':
            case '0': case '1': case '2': case '3': case '4':
            case '5': case '6': case '7': case '8': case '9':
                p_ = p;
                v = number();
                if (v.tag == kFailed) return v;
                p = p_;
                goto have;
            case 'N':
            case 'I': return failed(p, "NaN and Infinity are not allowed");
            case '/': return failed(p, "comments are not allowed");
            case 0xEF:
                if (end - p >= 3 && std::memcmp(p, "\xEF\xBB\xBF", 3) == 0) return failed(p, "byte order mark is not allowed");
                [[fallthrough]];
            default: return failed(p, "unexpected character");
        }

    key:  // p is after '{' or ',' and the spaces after it
        if (p == end) return failedEnd();
        if (*p != '"') return failed(p, "expected a string key");
        {
            const unsigned char* keyAt = p;
            std::string_view key;
            if (!string(p, key)) return {kFailed, 0};
            Open& top = open_.back();
            top.at = member(key, keyAt, top);
            top.key = {members_[top.at].key->bytes(), key.size()};
        }
        skip();
        if (p == end) return failedEnd();
        if (*p != ':') return failed(p, "expected ':'");
        ++p;
        goto value;

    have:  // v is read: it goes into the container it stands in
        if (open_.empty()) {
            p_ = p;
            return v;
        }
        skip();
        if (open_.back().object) {
            members_[open_.back().at].value = v;
            if (p == end) return failedEnd();
            if (*p == ',') {
                ++p;
                skip();
                if (p != end && *p == '}') return failed(p, "trailing comma");
                goto key;
            }
            if (*p != '}') return failed(p, "expected ',' or '}'");
            ++p;
            v = closeObject();
            goto have;
        }
        items_.push_back(v);
        if (p == end) return failedEnd();
        if (*p == ',') {
            ++p;
            skip();
            if (p != end && *p == ']') return failed(p, "trailing comma");
            goto value;
        }
        if (*p != ']') return failed(p, "expected ',' or ']'");
        ++p;
        v = closeArray();
        goto have;
    }

    // Field by field in place: a frame built aside and copied in whole would be read back
    // wider than it was written, which stalls.
    void open(bool object, size_t base, std::vector<Predicted>* shape) {
        Open& o = open_.emplace_back();
        o.object = object;
        o.base = base;
        o.shape = shape;
    }

    RawValue deeper(const unsigned char* at) {
        return failed(at, "nesting deeper than " + std::to_string(maxDepth_) + " levels");
    }

    bool literal(const unsigned char*& p, const char* lit, size_t n) const {
        if (static_cast<size_t>(end_ - p) < n || std::memcmp(p, lit, n) != 0) return false;
        p += n;
        return true;
    }

    // A key's member in the object at the top: a new one, or where the key repeats, the first.
    // A repeat is caught as the key is read while the object is small (a filter of one bit
    // per key's hash, then the bytes); from kIndexThreshold members on, by the index built when
    // the object closes.
    size_t member(std::string_view key, const unsigned char* keyAt, Open& top) {
        // Objects side by side in an array mostly share their keys in order: the key at this
        // place in the last object read at this depth is tried first.
        const size_t place = members_.size() - top.base;
        std::vector<Predicted>& shape = *top.shape;
        StringNode* node = nullptr;
        uint64_t h;
        if (place < shape.size() && shape[place].read == read_ && sameBytes(shape[place].node, key)) {
            node = shape[place].node;
            h = shape[place].hash;
        } else {
            h = keyHash(key.data(), key.size());
        }
        if (place < ObjectNode::kIndexThreshold) {
            const uint64_t bit = uint64_t{1} << (h >> 58);
            if (top.seen & bit) {
                for (size_t i = top.base; i < members_.size(); ++i) {
                    const RawMember& m = members_[i];
                    if (sameBytes(m.key, key)) {
                        noteRepeat(keyAt, open_.size() - 1, {m.key->bytes(), key.size()});
                        return i;
                    }
                }
            }
            top.seen |= bit;
        }
        if (!node) {
            node = intern(key, h);
            if (place < shape.size()) shape[place] = {node, h, read_};
            else if (place == shape.size() && place < kPredictedPlaces) shape.push_back({node, h, read_});
        }
        RawMember& m = members_.emplace_back();
        m.key = node;
        m.offset = static_cast<size_t>(keyAt - begin_);
        return members_.size() - 1;
    }

    // Elements and members gather on shared stacks and move into the arena at the exact size
    // once their container is closed; the container at the top closes here.
    [[gnu::always_inline]] RawValue closeArray() {
        const size_t base = open_.back().base;
        const auto n = static_cast<uint32_t>(items_.size() - base);
        auto* node = new (arena_->take(sizeof(ArrayNode))) ArrayNode{{arena_}, nullptr, n, n, 0};
        node->items = static_cast<Value*>(arena_->take(sizeof(Value) * n));
        // Written long before, so read back whole without a stall.
        if (n) std::memcpy(static_cast<void*>(node->items), items_.data() + base, sizeof(Value) * n);
        items_.resize(base);
        open_.pop_back();
        return rawNode(Kind::Array, node);
    }

    [[gnu::always_inline]] RawValue closeObject() {
        const size_t base = open_.back().base;
        const size_t n = members_.size() - base;
        auto* node = new (arena_->take(sizeof(ObjectNode))) ObjectNode{{arena_}, nullptr, nullptr, 0, 0, 0};
        node->members = static_cast<Member*>(arena_->take(sizeof(Member) * n));
        node->cap = static_cast<uint32_t>(n);
        if (n < ObjectNode::kIndexThreshold) {
            const RawMember* from = members_.data() + base;
            for (size_t i = 0; i < n; ++i) putMember(&node->members[i], from[i]);
            node->size = static_cast<uint32_t>(n);
        } else {
            indexed(*node, base, open_.size() - 1);
        }
        members_.resize(base);
        open_.pop_back();
        return rawNode(Kind::Object, node);
    }

    // Moves the members of a large object in through its index; a repeat met there puts its
    // value in the place of the first.
    void indexed(ObjectNode& node, size_t base, size_t self) {
        const size_t n = members_.size() - base;
        uint32_t cap = 64;
        while (cap < n * 4) cap *= 2;
        uint32_t* slots = static_cast<uint32_t*>(arena_->take(sizeof(uint32_t) * (cap + 1)));
        std::memset(slots, 0, sizeof(uint32_t) * (cap + 1));
        const uint32_t mask = slots[0] = cap - 1;
        uint32_t count = 0;
        for (size_t i = base; i < members_.size(); ++i) {
            const RawMember& m = members_[i];
            for (uint64_t s = keyHash(m.key->bytes(), m.key->length) & mask;; s = (s + 1) & mask) {
                const uint32_t at = slots[1 + s];
                if (at == 0) {
                    putMember(&node.members[count], m);
                    slots[1 + s] = ++count;
                    break;
                }
                Member& e = node.members[at - 1];
                if (e.first == std::string_view(m.key->bytes(), m.key->length)) {
                    store(&e.second, m.value);
                    noteRepeat(begin_ + m.offset, self, e.first);
                    break;
                }
            }
        }
        node.slots = slots;
        node.size = count;
    }

    // The keys last seen at each place of an object at this depth; objects deeper than the
    // table share its last row.
    std::vector<Predicted>* shapeAt(size_t depth) {
        std::vector<std::vector<Predicted>>& shapes = scratch_.shapes;
        return &shapes[std::min(depth, shapes.size() - 1)];
    }

    // The document's node of text s (of hash h): the one in its slot, or a new one that
    // takes the slot.
    StringNode* intern(std::string_view s, uint64_t h) {
        Interned& e = texts_[h & (kInternedSlots - 1)];
        const auto tag = static_cast<uint32_t>(h >> 32);
        if (e.read == read_ && e.hash == tag && sameBytes(e.node, s)) return e.node;
        StringNode* n = StringNode::make(arena_, s);
        e = {tag, read_, n};
        return n;
    }

    // Keeps the path of the repeat that comes first in the text (a large object's repeats are
    // found only when it closes, after those inside it).
    void noteRepeat(const unsigned char* at, size_t self, std::string_view key) {
        const auto offset = static_cast<size_t>(at - begin_);
        if (repeat_ && offset >= repeatOffset_) return;
        repeatOffset_ = offset;
        std::string path;
        const auto step = [&path](std::string_view k) {
            if (path.empty()) path.assign(k);
            else path.append(".").append(k);
        };
        for (size_t i = 0; i < self; ++i) {
            const Open& o = open_[i];
            if (o.object) {
                step(o.key);
                continue;
            }
            // The element being read is the next one after those gathered so far.
            size_t next = items_.size();
            for (size_t j = i + 1; j < open_.size(); ++j)
                if (!open_[j].object) {
                    next = open_[j].base;
                    break;
                }
            path += "[" + std::to_string(next - o.base) + "]";
        }
        step(key);
        repeat_ = std::move(path);
    }

    // Moves p_ over plain bytes and whole UTF-8 sequences to the next quote or backslash.
    // Multi-byte letters come in runs (Cyrillic, CJK), checked one after another before the
    // next block scan.
    bool scanRun() {
        for (;;) {
            p_ = skipPlain(p_, end_);
            if (p_ == end_) return fail(end_, "unterminated string");
            const unsigned char c = *p_;
            if (c == '"' || c == '\\') return true;
            if (c < 0x20) return fail(p_, "control character in string");
            do {
                const size_t n = utf8Length(p_, end_);
                if (n == 0) return fail(p_, "invalid UTF-8 in string");
                p_ += n;
            } while (p_ != end_ && *p_ >= 0x80);
        }
    }

    // p is at the opening quote, and moves past the closing one. A short plain string is told
    // by one block's scan here; the others go through p_.
    [[gnu::always_inline]] bool string(const unsigned char*& p, std::string_view& out) {
        const unsigned char* s = p + 1;
        if (end_ - s >= 16) {
            const size_t n = plainLength16(s);
            if (n < 16 && s[n] == '"') {
                out = std::string_view(reinterpret_cast<const char*>(s), n);
                p = s + n + 1;
                return true;
            }
        }
        p_ = p;
        if (!string(out)) return false;
        p = p_;
        return true;
    }

    // p_ is at the opening quote. out views the input when the string has no escapes, else
    // decoded_.
    bool string(std::string_view& out) {
        const unsigned char* start = ++p_;
        if (!scanRun()) return false;
        if (*p_ == '"') {
            out = std::string_view(reinterpret_cast<const char*>(start), static_cast<size_t>(p_ - start));
            ++p_;
            return true;
        }
        // Escapes: decode from here on, appending checked runs whole. The text only shrinks
        // in decoding, so room for what is read so far and one escape's bytes is enough.
        std::string& d = decoded_;
        size_t length = 0;
        const auto append = [&](const unsigned char* from, size_t n) {
            if (d.size() < length + n + 4) d.resize(std::max(length + n + 4, 2 * d.size()));
            std::memcpy(d.data() + length, from, n);
            length += n;
        };
        append(start, static_cast<size_t>(p_ - start));
        for (;;) {
            if (*p_ == '"') {
                ++p_;
                out = std::string_view(d.data(), length);
                return true;
            }
            const size_t n = escape(d.data() + length);
            if (n == 0) return false;
            length += n;
            const unsigned char* run = p_;
            if (!scanRun()) return false;
            append(run, static_cast<size_t>(p_ - run));
        }
    }

    // Four hex digits at p, or -1.
    int32_t hex4(const unsigned char* p) const {
        if (end_ - p < 4) return -1;
        int32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            const int h = hexValue(p[i]);
            if (h < 0) return -1;
            v = v * 16 + h;
        }
        return v;
    }

    // p_ is at the backslash. Writes the escape's bytes at o (room for four) and returns how
    // many; 0 when it is not an escape.
    size_t escape(char* o) {
        const unsigned char* at = p_;
        if (end_ - p_ < 2) return fail(end_, "unterminated string");
        char c;
        switch (p_[1]) {
            case '"': c = '"'; break;
            case '\\': c = '\\'; break;
            case '/': c = '/'; break;
            case 'b': c = '\b'; break;
            case 'f': c = '\f'; break;
            case 'n': c = '\n'; break;
            case 'r': c = '\r'; break;
            case 't': c = '\t'; break;
            case 'u': {
                int32_t cp = hex4(p_ + 2);
                if (cp < 0) return fail(at, "invalid \\u escape");
                p_ += 6;
                if (cp >= 0xD800 && cp <= 0xDBFF) {
                    // A high surrogate pairs only with an escaped low one right after it.
                    const int32_t lo = (end_ - p_ >= 6 && p_[0] == '\\' && p_[1] == 'u') ? hex4(p_ + 2) : -1;
                    if (lo >= 0xDC00 && lo <= 0xDFFF) {
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
                        p_ += 6;
                    } else {
                        cp = 0xFFFD;
                    }
                } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                    cp = 0xFFFD;
                }
                return putUtf8(o, static_cast<uint32_t>(cp));
            }
            default: return fail(at, "invalid escape");
        }
        *o = c;
        p_ += 2;
        return 1;
    }

    [[gnu::always_inline]] RawValue number() {
        const unsigned char* const start = p_;
        const unsigned char* p = p_;
        const unsigned char* const end = end_;
        const bool negative = *p == '-';
        if (negative) {
            ++p;
            if (p != end && *p == 'I') return failed(start, "NaN and Infinity are not allowed");
        }
        if (p == end || !isDigit(*p)) return failed(p, "expected a digit");

        // Up to 19 significant digits go into the mantissa; value = mantissa * 10^exp10.
        uint64_t mantissa = 0;
        int digits = 0;
        int64_t exp10 = 0;
        bool dropped = false;
        // Eight digits at a time while they all count.
        const auto eight = [&p, end, &mantissa, &digits] {
            uint64_t w;
            if (end - p < 8 || digits > 11) return false;
            std::memcpy(&w, p, 8);
            if (!eightDigits(w)) return false;
            mantissa = mantissa * 100000000 + parseEight(w);
            digits += 8;
            p += 8;
            return true;
        };
        if (*p == '0') {
            ++p;
            if (p != end && isDigit(*p)) return failed(p, "leading zeros are not allowed");
        } else {
            while (eight()) {
            }
            for (; p != end && isDigit(*p); ++p) {
                if (digits < 19) {
                    mantissa = mantissa * 10 + (*p - '0');
                    ++digits;
                } else {
                    ++exp10;
                    dropped = true;
                }
            }
        }
        if (p != end && *p == '.') {
            ++p;
            if (p == end || !isDigit(*p)) return failed(p, "expected a digit after the decimal point");
            for (;;) {
                // Leading zeros of the fraction do not count as digits: chunks wait for another.
                if (mantissa != 0 && eight()) {
                    exp10 -= 8;
                    continue;
                }
                if (p == end || !isDigit(*p)) break;
                if (digits < 19) {
                    mantissa = mantissa * 10 + (*p - '0');
                    if (mantissa != 0) ++digits;
                    --exp10;
                } else {
                    dropped = true;
                }
                ++p;
            }
        }
        if (p != end && (*p == 'e' || *p == 'E')) {
            ++p;
            bool expNegative = false;
            if (p != end && (*p == '+' || *p == '-')) expNegative = *p++ == '-';
            if (p == end || !isDigit(*p)) return failed(p, "expected a digit in the exponent");
            int64_t e = 0;
            for (; p != end && isDigit(*p); ++p)
                if (e < 1000000000) e = e * 10 + (*p - '0');
            exp10 += expNegative ? -e : e;
        }
        p_ = p;

        double d;
        if (!dropped && mantissa <= (uint64_t{1} << 53) && exp10 >= -22 && exp10 <= 22) {
            // Both operands are exact, so one IEEE operation rounds correctly.
            d = static_cast<double>(mantissa);
            d = exp10 < 0 ? d / kPow10[-exp10] : d * kPow10[exp10];
            if (negative) d = -d;
        } else {
            const auto r = std::from_chars(reinterpret_cast<const char*>(start), reinterpret_cast<const char*>(p_), d);
            if (r.ec == std::errc::result_out_of_range) {
                // Magnitude is about 10^(exp10 + digits - 1): past the top is infinity, below the
                // smallest denormal is zero.
                const double magnitude = exp10 + digits > 0 ? std::numeric_limits<double>::infinity() : 0.0;
                d = negative ? -magnitude : magnitude;
            } else if (r.ec != std::errc() || r.ptr != reinterpret_cast<const char*>(p_)) {
                return failed(start, "invalid number");
            }
        }
        return rawNumber(d);
    }

    const unsigned char* begin_;
    const unsigned char* p_;
    const unsigned char* end_;
    size_t maxDepth_;
    DocArena* arena_ = nullptr;
    ParseError error_;
    std::optional<std::string> repeat_;
    size_t repeatOffset_ = 0;
    Scratch& scratch_ = scratch();
    // The stacks are the reader's own while it reads, one load away, and go back when it ends.
    std::vector<RawValue> items_ = std::move(scratch_.items);
    std::vector<RawMember> members_ = std::move(scratch_.members);
    std::vector<Open> open_ = std::move(scratch_.open);
    Interned* const texts_ = scratch_.texts.data();
    uint32_t read_ = 0;  // this read's number
    std::string& decoded_ = scratch_.decoded;

    static Scratch& scratch() {
        thread_local Scratch s;
        return s;
    }
};

}  // namespace

ParseResult parse(std::string_view text, size_t maxDepth, size_t maxBytes) {
    if (text.size() > maxBytes) {
        ParseResult r;
        r.error.message = "input larger than " + std::to_string(maxBytes) + " bytes";
        r.error.offset = maxBytes;
        return r;
    }
    return Reader(text, maxDepth).run();
}

}  // namespace rt::json
