// Strict JSON reader: one pass over the bytes in one loop, with the open containers on a stack
// bounded by the depth limit, into one arena per document.
#include "runtime/json.hpp"

#include "runtime/json_node.hpp"

#include <algorithm>
#include <array>
#include <cassert>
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

// Sixteen bytes of text at once: in one register with SSE2, byte by byte elsewhere.
constexpr unsigned char kHeadMask[32] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                         0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
#if defined(__SSE2__)
struct Block {
    __m128i v;
    static Block load(const void* p) { return {_mm_loadu_si128(static_cast<const __m128i*>(p))}; }
    // One bit a byte: those that end a plain run of a string.
    unsigned stops() const {
        const __m128i stop = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('"')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\\'))),
                                          _mm_cmplt_epi8(v, _mm_set1_epi8(0x20)));
        return static_cast<unsigned>(_mm_movemask_epi8(stop));
    }
    // One bit a byte: those equal in both.
    unsigned same(const Block& o) const { return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, o.v))); }
    // The first n bytes (up to 16), the others zero.
    Block head(size_t n) const { return {_mm_and_si128(v, _mm_loadu_si128(reinterpret_cast<const __m128i*>(kHeadMask + 16 - n)))}; }
    uint64_t low() const { return static_cast<uint64_t>(_mm_cvtsi128_si64(v)); }
    uint64_t high() const { return static_cast<uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(v, v))); }
    void store(void* p) const { _mm_storeu_si128(static_cast<__m128i*>(p), v); }
};
#else
struct Block {
    unsigned char b[16];
    static Block load(const void* p) {
        Block k;
        std::memcpy(k.b, p, 16);
        return k;
    }
    unsigned stops() const {
        unsigned m = 0;
        for (int i = 0; i < 16; ++i)
            if (kStringStop[b[i]]) m |= 1u << i;
        return m;
    }
    unsigned same(const Block& o) const {
        unsigned m = 0;
        for (int i = 0; i < 16; ++i)
            if (b[i] == o.b[i]) m |= 1u << i;
        return m;
    }
    Block head(size_t n) const {
        Block k{};
        std::memcpy(k.b, b, n);
        return k;
    }
    uint64_t low() const {
        uint64_t w;
        std::memcpy(&w, b, 8);
        return w;
    }
    uint64_t high() const {
        uint64_t w;
        std::memcpy(&w, b + 8, 8);
        return w;
    }
    void store(void* p) const { std::memcpy(p, b, 16); }
};
#endif

// How many bytes of a block come before the first that ends a plain run; 16 when none does.
inline size_t plainLength(const Block& b) { return static_cast<size_t>(__builtin_ctz(b.stops() | 0x10000u)); }

// The reader's hash of a text of under 16 bytes, from its block of bytes with the rest zero,
// without a branch on its length. Equal texts hash alike however they were written.
inline uint64_t shortHash(const Block& head, size_t n) {
    constexpr uint64_t kMul = 0x9E3779B97F4A7C15u;
    uint64_t h = (head.low() * kMul) ^ ((head.high() ^ n) * 0xC2B2AE3D27D4EB4Fu);
    h = (h ^ (h >> 31)) * kMul;
    return h ^ (h >> 32);
}
// The reader's hash of any text: the short form under 16 bytes.
inline uint64_t textHash(std::string_view s) {
    if (s.size() >= 16) return keyHash(s);
    unsigned char bytes[16] = {};
    std::memcpy(bytes, s.data(), s.size());
    return shortHash(Block::load(bytes), s.size());
}

// Moves p to the first byte that ends a plain run (or end): sixteen bytes at a time with SSE2,
// eight at a time in a machine word elsewhere, then byte by byte.
inline const unsigned char* skipPlain(const unsigned char* p, const unsigned char* end) {
#if defined(__SSE2__)
    for (; end - p >= 16; p += 16)
        if (const unsigned hit = Block::load(p).stops()) return p + __builtin_ctz(hit);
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

// The byte each one-letter escape stands for, by its letter; 0 for \\u and for faults. A
// reader also takes "\\/", which no writer needs.
constexpr auto kSimpleEscape = [] {
    std::array<char, 256> t{};
    for (const auto& [byte, letter] : kShortEscapes) t[static_cast<unsigned char>(letter)] = byte;
    t['/'] = '/';
    return t;
}();

constexpr uint64_t kZeros = 0x3030303030303030u;
// The value of eight digit values (0 to 9), one a byte, the first the most significant.
inline uint32_t combineEight(uint64_t w) {
    w = w * 10 + (w >> 8);  // pairs of digits
    w = ((w & 0x000000FF000000FFu) * (100 + (1000000ull << 32)) + ((w >> 16) & 0x000000FF000000FFu) * (1 + (10000ull << 32))) >> 32;
    return static_cast<uint32_t>(w);
}
inline uint32_t parseEight(uint64_t w) { return combineEight(w - kZeros); }

// How many of the eight bytes of w come before the first that is not a digit. A carry of the
// sum starts only at a byte that is not a digit and runs on to later ones, so the first such
// byte is always told.
inline size_t digitRun(uint64_t w) {
    constexpr uint64_t kHigh = 0xF0F0F0F0F0F0F0F0u;
    const uint64_t t = ((w & kHigh) ^ kZeros) | (((w + 0x0606060606060606u) & kHigh) ^ kZeros);
    const uint64_t other = (t | t << 1 | t << 2 | t << 3) & 0x8080808080808080u;
    return other ? static_cast<size_t>(__builtin_ctzll(other) >> 3) : 8;
}
// The value of the first n digits of w (1 to 7): moved up so that the bytes below them count
// as leading zeros.
inline uint32_t runValue(uint64_t w, size_t n) {
    const auto shift = static_cast<unsigned>(8 - n) * 8;
    return combineEight((w << shift) - (kZeros << shift));
}
constexpr uint64_t kTenTo[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

// 5^q for q in [kLeastPower, kGreatestPower] as 128 bits cut from its binary expansion, the
// top one set, and the power of two they stand beside: 5^q lies in [t, t + 1) * 2^twos.
struct Power5 {
    uint64_t high, low;
    int32_t twos;
};
constexpr int kLeastPower = -342, kGreatestPower = 308;

const std::array<Power5, kGreatestPower - kLeastPower + 1>& powers5() {
    static const auto table = [] {
        std::array<Power5, kGreatestPower - kLeastPower + 1> t{};
        // Numbers of 64-bit words, the least significant first.
        using Big = std::array<uint64_t, 16>;
        const auto bits = [](const Big& b) {
            for (size_t i = b.size(); i-- > 0;)
                if (b[i]) return static_cast<int>(64 * i + 64 - static_cast<size_t>(__builtin_clzll(b[i])));
            return 0;
        };
        // The 128 bits of b from its top one down, and how far they were moved down.
        const auto top = [&](const Big& b, Power5& p, int& shift) {
            shift = bits(b) - 128;
            const auto bit = [&](int k) { return k < 0 ? 0u : static_cast<unsigned>(b[static_cast<size_t>(k) / 64] >> (k % 64) & 1); };
            p.high = p.low = 0;
            for (int k = 127; k >= 0; --k) {
                (k >= 64 ? p.high : p.low) |= uint64_t{bit(k + shift)} << (k % 64);
            }
        };
        Big b{};
        b[0] = 1;
        for (int q = 0; q <= kGreatestPower; ++q) {  // 5^q exactly, by fives
            Power5& p = t[static_cast<size_t>(q - kLeastPower)];
            int shift;
            top(b, p, shift);
            p.twos = shift;
            uint64_t carry = 0;
            for (uint64_t& w : b) {
                const unsigned __int128 x = static_cast<unsigned __int128>(w) * 5 + carry;
                w = static_cast<uint64_t>(x);
                carry = static_cast<uint64_t>(x >> 64);
            }
        }
        // 5^-n as 2^K / 5^n, the quotient cut down: floor(floor(x / 5) / 5) is floor(x / 25).
        constexpr int kK = 960;
        Big d{};
        d[kK / 64] = uint64_t{1} << (kK % 64);
        for (int n = 1; n <= -kLeastPower; ++n) {
            uint64_t rest = 0;
            for (size_t i = d.size(); i-- > 0;) {
                const unsigned __int128 x = (static_cast<unsigned __int128>(rest) << 64) | d[i];
                d[i] = static_cast<uint64_t>(x / 5);
                rest = static_cast<uint64_t>(x % 5);
            }
            Power5& p = t[static_cast<size_t>(-n - kLeastPower)];
            int shift;
            top(d, p, shift);
            p.twos = shift - kK;
        }
        return t;
    }();
    return table;
}

// The double nearest to w * 10^q (w not zero, every digit of it kept), where that is told
// from 128 bits of 5^q: the product is then known to within one unit of its 128th bit, which
// settles the rounding unless the bits below the mantissa's lie at a boundary. Those few, and
// results too large or too small for a normal double, are left to the library (false).
[[gnu::noinline]] bool nearestDouble(uint64_t w, int64_t q, double& out) {
    if (q < kLeastPower || q > kGreatestPower) return false;
    const Power5& p = powers5()[static_cast<size_t>(q - kLeastPower)];
    const int lz = __builtin_clzll(w);
    w <<= lz;
    const unsigned __int128 a = static_cast<unsigned __int128>(w) * p.high;
    const auto b = static_cast<uint64_t>((static_cast<unsigned __int128>(w) * p.low) >> 64);
    uint64_t high = static_cast<uint64_t>(a >> 64);
    uint64_t mid = static_cast<uint64_t>(a) + b;
    high += mid < b;
    // high holds the product's top 63 or 64 bits: 53 for the mantissa, then the rounding bit.
    const int drop = 10 + static_cast<int>(high >> 63);
    uint64_t mantissa = high >> drop;
    const bool half = (high >> (drop - 1) & 1) != 0;
    const uint64_t below = high & ((uint64_t{1} << (drop - 1)) - 1);
    const bool none = below == 0 && mid == 0;
    if ((below == (uint64_t{1} << (drop - 1)) - 1 && mid == ~uint64_t{0}) || (half && none && !(mantissa & 1))) return false;
    mantissa += half && (!none || (mantissa & 1));
    int64_t exponent = drop + 128 + p.twos + q - lz;  // of the mantissa's last bit
    if (mantissa == uint64_t{1} << 53) {
        mantissa >>= 1;
        ++exponent;
    }
    const int64_t biased = exponent + 52 + 1023;
    if (biased <= 0 || biased >= 0x7FF) return false;
    const uint64_t bits = static_cast<uint64_t>(biased) << 52 | (mantissa & ((uint64_t{1} << 52) - 1));
    std::memcpy(&out, &bits, sizeof out);
    return true;
}

// The two bytes at p as one number, to be told from another pair in one compare.
inline uint16_t twoBytes(const void* p) {
    uint16_t w;
    std::memcpy(&w, p, 2);
    return w;
}

inline bool isDigit(unsigned char c) { return static_cast<unsigned>(c - '0') < 10u; }

inline bool isSpace(unsigned char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

// Past the spaces at p. Compact text has none: one compare tells.
inline const unsigned char* skipSpaces(const unsigned char* p, const unsigned char* end) {
    if (p != end && *p > ' ') return p;
    while (p != end && isSpace(*p)) ++p;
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

// A member gathered while its object is open, laid out as the object's Member: the key's
// bytes in the document's arena, then the value.
struct RawMember {
    const char* key;
    RawValue value;
};
static_assert(sizeof(RawMember) == sizeof(Member));

// The length a key's bytes in the arena carry before them.
inline size_t keyLength(const char* key) {
    uint32_t n;
    std::memcpy(&n, key - sizeof n, sizeof n);
    return n;
}

// A key seen at a place of an object, for the next object read under the same key at the same
// depth (an object in an array stands under the array's key). Such objects share one row of
// the table, chosen by a hash of the two, so that rows may be shared by others too; the first
// places of objects are kept, which bounds the table.
constexpr size_t kPredictedPlaces = 64;
constexpr size_t kRowEntries = kPredictedPlaces + 1;  // the last never holds a key: later places
constexpr size_t kPredictedRows = 64;

struct Predicted {
    Block text;     // a short key's bytes, closing quote and colon, the rest zero
    unsigned mask;  // the bytes of text that tell the key; a long key's never match a block
    uint32_t hash;  // the high half of the key's hash
    uint32_t read;  // the read that saw it
    StringNode* node;
    StringNode* value;  // the last string read a block at a time under the key here: values repeat
};

// The value of a place that has seen no string: no text is equal to it, and a block can
// be read at its bytes.
struct NoText {
    StringNode node;
    char room[16];
};
constinit NoText noText{{{nullptr}, ~uint32_t{0}}, {}};

// An open container.
struct Frame {
    bool object;
    RawMember* first;  // its first member or element on the stack
    RawMember* slot;   // an object's member being read
    uint64_t seen;  // an object's filter of its keys' hashes
    Predicted* row;  // an object's keys as predicted
    const char* label;  // the key it stands under
};

// A value's bits put into a slot of a Value's layout.
inline void store(void* to, RawValue v) {
    Internals::checkLayout();
    std::memcpy(static_cast<char*>(to), &v.tag, 8);
    std::memcpy(static_cast<char*>(to) + 8, &v.payload, 8);
}

// A member's bits put into a fresh slot of an object, a word at a time: the last value was
// written just now, and a wider read of narrower writes stalls.
inline void putMember(Member* to, const RawMember& m) {
    static_assert(sizeof(RawMember) == 3 * sizeof(uint64_t));
    const auto* from = reinterpret_cast<const char*>(&m);
    auto* into = reinterpret_cast<char*>(to);
    uint64_t key, tag, payload;
    std::memcpy(&key, from, 8);
    std::memcpy(&tag, from + 8, 8);
    std::memcpy(&payload, from + 16, 8);
    std::memcpy(into, &key, 8);
    std::memcpy(into + 8, &tag, 8);
    std::memcpy(into + 16, &payload, 8);
}

// A text already in the document: keys repeat, and are mostly kept once, as are the strings
// of up to kShared bytes that the general path reads (strings read a block at a time are
// shared by their place instead). The table is a cache, one entry a slot, so a lookup costs
// one probe and the table never grows; a text whose slot another took is copied again.
// Entries of earlier reads are told apart by their read's number, so the table is never
// cleared.
struct Interned {
    uint32_t hash;  // the high half of the text's hash
    uint32_t read;
    StringNode* node;
};
constexpr size_t kInternedSlots = 1024;
constexpr size_t kShared = 48;  // strings kept once at most this long: longer ones seldom repeat

// Whether the n bytes at a are those at b: short texts by overlapping words, within both.
inline bool sameBytes(const char* a, const char* b, size_t n) {
    const auto word = [](const char* p, auto w) {
        std::memcpy(&w, p, sizeof w);
        return w;
    };
    if (n >= 8) {
        if (n > 64) return std::memcmp(a, b, n) == 0;
        if (n > 16) {  // blocks, the last one ending with the texts
            for (size_t k = 0; k + 16 < n; k += 16)
                if (Block::load(a + k).same(Block::load(b + k)) != 0xFFFF) return false;
            return Block::load(a + n - 16).same(Block::load(b + n - 16)) == 0xFFFF;
        }
        return word(a, uint64_t{}) == word(b, uint64_t{}) && word(a + n - 8, uint64_t{}) == word(b + n - 8, uint64_t{});
    }
    if (n >= 4)
        return word(a, uint32_t{}) == word(b, uint32_t{}) && word(a + n - 4, uint32_t{}) == word(b + n - 4, uint32_t{});
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return false;
    return true;
}
inline bool sameBytes(const StringNode* node, std::string_view s) {
    return node->length == s.size() && sameBytes(node->bytes(), s.data(), s.size());
}

// The same for a text s of under 16 bytes with 16 readable at its start: one block compare
// without a branch on the length. A node's arena block has room to read 16 bytes past any
// node's start.
inline bool sameShort(const StringNode* node, std::string_view s) {
    static_assert(DocArena::kSlack >= 16);
    const unsigned same = Block::load(node->bytes()).same(Block::load(s.data()));
    const unsigned want = (1u << s.size()) - 1;
    return (((same & want) ^ want) | (node->length ^ static_cast<uint32_t>(s.size()))) == 0;
}

// Gathering stacks kept per thread between reads, so that a read reuses their room. They stay
// at their full size: the reader keeps its own tops.
struct Scratch {
    std::vector<RawMember> members;
    std::vector<size_t> offsets;  // of the keys of large objects' members past the index threshold
    std::vector<Frame> frames;
    std::string decoded;
    std::vector<Interned> texts = std::vector<Interned>(kInternedSlots);
    std::vector<Predicted> shapes = std::vector<Predicted>(kPredictedRows * kRowEntries);
    uint32_t read = 0;

    // Starts a read: entries of earlier reads count as empty, and when the numbers come round
    // again every entry is cleared, so that no entry of an old read passes for one of this.
    uint32_t begin() {
        if (++read == 0) {
            std::fill(texts.begin(), texts.end(), Interned{});
            std::fill(shapes.begin(), shapes.end(), Predicted{});
            read = 1;
        }
        // The entries past the predicted places hold no key, only the last value read there,
        // which must not outlive its read.
        for (size_t r = 0; r < kPredictedRows; ++r) shapes[r * kRowEntries + kPredictedPlaces].value = &noText.node;
        return read;
    }

    void release() {
        constexpr size_t kKeep = 1u << 16;  // entries kept for the next read
        offsets.clear();
        if (members.size() > kKeep) std::vector<RawMember>().swap(members);
        if (frames.size() > kKeep) std::vector<Frame>().swap(frames);
        if (offsets.capacity() > kKeep) std::vector<size_t>().swap(offsets);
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
        scratch_.members = std::move(members_);
        scratch_.frames = std::move(frames_);
        scratch_.offsets = std::move(offsets_);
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

    // Whether the last byte before p that is not a space is c: how a fault at a closing bracket
    // tells an empty container from a trailing comma.
    [[gnu::cold, gnu::noinline]] bool after(const unsigned char* p, unsigned char c) const {
        while (p != begin_ && isSpace(p[-1])) --p;
        return p != begin_ && p[-1] == c;
    }

    // One loop over the text with a stack of the open containers in place of recursion. Each
    // keeps its state in its frame, which opening and closing a container only move past, the
    // innermost at top and the document below the first. Spaces are skipped where a byte that
    // is not the expected one is met, so that compact text pays nothing for them. The position
    // is handed over in p_ to the reading of numbers and of strings longer than a block or with
    // escapes.
    RawValue document() {
        const unsigned char* p = p_;
        const unsigned char* const end = end_;
        const size_t maxDepth = maxDepth_;
        // The stacks as ranges with their tops in locals: stores through them cannot be taken
        // for changes of the stacks' own bounds.
        RawMember* mBase = members_.data();
        RawMember* mTop = mBase;
        RawMember* mEnd = mBase + members_.size();
        if (frames_.size() < 2) grow(frames_);
        Frame* fBase = frames_.data();
        Frame* top = fBase;  // the innermost open container; at fBase, none: the document
        Frame* fEnd = fBase + frames_.size();
        *top = {false, mTop, nullptr, 0, nullptr, nullptr};
        // Where the last string read a block at a time under the latest key is kept; outside
        // objects, a slot of this read's own.
        StringNode* unplaced = &noText.node;
        StringNode** lastValue = &unplaced;
        // Opens a container inside the innermost, under the key its value stands under.
        const auto open = [&](bool isObject) {
            if (top + 1 == fEnd) {
                const auto used = static_cast<size_t>(top - fBase);
                fBase = grow(frames_);
                top = fBase + used;
                fEnd = fBase + frames_.size();
            }
            const char* const label = top->object ? top->slot->key : top->label;
            ++top;
            top->object = isObject;
            top->first = mTop;
            top->label = label;
        };
        // Makes the stack twice as large: the tops, and the frames' places on it, move with it.
        const auto growStack = [&]() __attribute__((always_inline)) {
            RawMember* moved = grow(members_);
            for (Frame* f = fBase; f <= top; ++f) {
                f->first = moved + (f->first - mBase);
                if (f->object) f->slot = moved + (f->slot - mBase);
            }
            mTop = moved + (mTop - mBase);
            mBase = moved;
            mEnd = moved + members_.size();
        };
        Predicted* const shapes = scratch_.shapes.data();
        RawValue v;
    value:
        if (p == end) return failedEnd();
        switch (*p) {
            case ' ': case '\t': case '\n': case '\r':
                p = skipSpaces(p, end);
                goto value;
            case '{':
                if (static_cast<size_t>(top - fBase) >= maxDepth) return deeper(p);
                open(true);
                top->seen = 0;
                top->row = shapes + rowOf(top->label, static_cast<size_t>(top - fBase)) * kRowEntries;
                ++p;
                if (p != end && *p == '}') {
                    ++p;
                    goto closeObject;
                }
                goto key;
            case '[':
                if (static_cast<size_t>(top - fBase) >= maxDepth) return deeper(p);
                open(false);
                ++p;
                if (p != end && *p == ']') {
                    ++p;
                    goto closeArray;
                }
                goto value;
            case ']':  // after spaces in "[ ]", or a fault
                if (top != fBase && !top->object && after(p, '[')) {
                    ++p;
                    goto closeArray;
                }
                return failed(p, after(p, ',') ? "trailing comma" : "unexpected character");
            case '"': {
                const unsigned char* const s = p + 1;
                StringNode* node;
                if (end - s >= 16) {
                    const Block text = Block::load(s);
                    const size_t n = plainLength(text);
                    if (n < 16 && s[n] == '"') {
                        // Shared with the last short string under the same key at the same place
                        // when equal, else a node of its own: such texts seldom repeat elsewhere.
                        const std::string_view str(reinterpret_cast<const char*>(s), n);
                        node = *lastValue;
                        if (!sameShort(node, str)) node = *lastValue = shortNode(str);
                        p = s + n + 1;
                        v = rawNode(Kind::String, node, node->length);
                        goto have;
                    }
                }
                if (const unsigned char* after = copyString(s, *lastValue, node)) {
                    p = after;
                    v = rawNode(Kind::String, node, node->length);
                    goto have;
                }
                std::string_view str;
                p_ = p;
                if (!string(str)) return {kFailed, 0};
                p = p_;
                node = str.size() <= kShared ? intern(str, textHash(str), false) : StringNode::make(arena_, str);
                v = rawNode(Kind::String, node, node->length);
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
                v = number(p);
                if (v.tag == kFailed) return v;
                goto have;
            case 'N':
            case 'I': return failed(p, "NaN and Infinity are not allowed");
            case '/': return failed(p, "comments are not allowed");
            default:  // the cases above span one table: the mark is told here
                if (end - p >= 3 && std::memcmp(p, "\xEF\xBB\xBF", 3) == 0) return failed(p, "byte order mark is not allowed");
                return failed(p, "unexpected character");
        }

    key:  // p is after '{' or ','
        if (p == end) return failedEnd();
        if (*p != '"') {
            if (isSpace(*p)) {
                p = skipSpaces(p, end);
                goto key;
            }
            if (*p == '}') {  // after spaces in "{ }", or a fault
                if (after(p, '{')) {
                    ++p;
                    goto closeObject;
                }
                return failed(p, "trailing comma");
            }
            return failed(p, "expected a string key");
        }
    keyQuote:  // p is at a key's opening quote
        {
            const unsigned char* keyAt = p;
            const unsigned char* const s = p + 1;
            // Objects side by side in an array mostly share their keys in order: the key at this
            // place in the last object of the row is tried first, against the text's block as it
            // stands. The place is counted in bytes of the stack, so that the member and the
            // prediction are found without a division.
            const auto at = static_cast<size_t>(reinterpret_cast<char*>(mTop) - reinterpret_cast<char*>(top->first));
            static_assert(sizeof(Predicted) == 2 * sizeof(RawMember));
            Predicted* const entry =
                reinterpret_cast<Predicted*>(reinterpret_cast<char*>(top->row) + 2 * std::min(at, kPredictedPlaces * sizeof(RawMember)));
            const Predicted* guess = entry->read == read_ ? entry : nullptr;
            StringNode* node = nullptr;
            std::string_view key;
            Block text;
            bool isShort = false;
            uint64_t h = 0;
            uint32_t high = 0;
            bool foreseen = false;  // the key and the colon after it told by the prediction
            if (end - s >= 16) {
                text = Block::load(s);
                if (guess && (~text.same(guess->text) & guess->mask) == 0) {
                    node = guess->node;
                    high = guess->hash;
                    key = {reinterpret_cast<const char*>(s), node->length};
                    p = s + node->length + 2;
                    foreseen = true;
                } else if (const size_t n = plainLength(text); n < 16 && s[n] == '"') {
                    key = {reinterpret_cast<const char*>(s), n};
                    p = s + n + 1;
                    isShort = true;
                    h = shortHash(text.head(n), n);
                }
            }
            if (!node && !isShort) {
                p_ = p;
                if (!string(key)) return {kFailed, 0};
                p = p_;
                if (guess && sameBytes(guess->node, key)) {
                    node = guess->node;
                    high = guess->hash;
                } else {
                    h = textHash(key);
                }
            }
            if (!node) high = static_cast<uint32_t>(h >> 32);
            // A repeat is caught here while the object is small (a filter of one bit per key's
            // hash, then the bytes); from kIndexThreshold members on, by the index built when
            // the object closes, which needs the keys' places in the text.
            if (at < ObjectNode::kIndexThreshold * sizeof(RawMember)) {
                const uint64_t bit = uint64_t{1} << (high >> 26);
                if (top->seen & bit) {
                    RawMember* m = top->first;
                    for (; m != mTop && !(keyLength(m->key) == key.size() && sameBytes(m->key, key.data(), key.size())); ++m) {
                    }
                    if (m != mTop) {
                        top->slot = m;
                        noteRepeat(keyAt, {m->key, key.size()}, static_cast<size_t>(top - fBase));
                        if (foreseen) goto value;
                        goto colon;
                    }
                }
                top->seen |= bit;
            } else {
                offsets_.push_back(static_cast<size_t>(keyAt - begin_));
            }
            if (!node) {
                node = intern(key, h, isShort);
                if (entry != top->row + kPredictedPlaces)
                    *entry = predicted(node, isShort ? text.head(std::min<size_t>(key.size() + 2, 16)) : quoted(key), high, p != end && *p == ':');
            }
            lastValue = &entry->value;
            if (mTop == mEnd) growStack();
            mTop->key = node->bytes();
            top->slot = mTop++;
            if (foreseen) goto value;
        }
    colon:
        if (p != end && *p == ':') {
            ++p;
            goto value;
        }
        p = skipSpaces(p, end);
        if (p == end) return failedEnd();
        if (*p != ':') return failed(p, "expected ':'");
        ++p;
        goto value;

    have:  // v is read: it goes into the container it stands in
        // The next member's or element's start in compact text is told here at once.
        if (top->object) {
            top->slot->value = v;
            if (end - p >= 2 && twoBytes(p) == twoBytes(",\"")) {
                ++p;
                goto keyQuote;
            }
        } else {
            if (top == fBase) {
                p_ = p;
                return v;
            }
            if (mTop == mEnd) growStack();
            (mTop++)->value = v;
            if (p != end && *p == ',') {
                ++p;
                goto value;
            }
        }
    next:  // after a value in a container
        if (p == end) return failedEnd();
        if (top->object) {
            if (*p == ',') {
                ++p;
                goto key;
            }
            if (*p == '}') {
                ++p;
                goto closeObject;
            }
        } else {
            if (*p == ',') {
                ++p;
                goto value;
            }
            if (*p == ']') {
                ++p;
                goto closeArray;
            }
        }
        if (isSpace(*p)) {
            p = skipSpaces(p, end);
            goto next;
        }
        return failed(p, top->object ? "expected ',' or '}'" : "expected ',' or ']'");

    // Elements and members gather on the stacks and move into the arena at the exact size once
    // their container is closed.
    closeArray: {
        const RawMember* from = top->first;
        const auto n = static_cast<uint32_t>(mTop - from);
        // The node and its elements in one piece.
        static_assert(sizeof(ArrayNode) % alignof(Value) == 0);
        void* const at = arena_->take(sizeof(ArrayNode) + sizeof(Value) * n);
        auto* node = new (at) ArrayNode{{arena_}, reinterpret_cast<Value*>(static_cast<ArrayNode*>(at) + 1), n, n, 0};
        for (uint32_t i = 0; i < n; ++i) store(&node->items[i], from[i].value);
        mTop = top->first;
        v = rawNode(Kind::Array, node);
        --top;
        goto have;
    }
    closeObject: {
        const RawMember* from = top->first;
        const auto n = static_cast<size_t>(mTop - from);
        static_assert(sizeof(ObjectNode) % alignof(Member) == 0);
        void* const at = arena_->take(sizeof(ObjectNode) + sizeof(Member) * n);
        auto* const members = reinterpret_cast<Member*>(static_cast<ObjectNode*>(at) + 1);
        const bool small = n < ObjectNode::kIndexThreshold;
        // The fields in one go: the size and the capacity share a word.
        auto* node = new (at) ObjectNode{{arena_}, members, nullptr, small ? static_cast<uint32_t>(n) : 0, static_cast<uint32_t>(n), 0};
        if (small) {
            for (size_t i = 0; i < n; ++i) putMember(&members[i], from[i]);
        } else {
            indexed(*node, from, n, static_cast<size_t>(top - fBase));
        }
        mTop = top->first;
        v = rawNode(Kind::Object, node);
        --top;
        goto have;
    }
    }

    // The row of the objects under the key at label (the arena's bytes of one text are mostly
    // shared) at a depth.
    static size_t rowOf(const char* label, size_t depth) {
        static_assert(kPredictedRows == 64, "the row is the hash's top six bits");
        const uint64_t h = (reinterpret_cast<uintptr_t>(label) ^ depth) * 0x9E3779B97F4A7C15u;
        return static_cast<size_t>(h >> 58);
    }

    // A stack made twice as large, at its full size; its entries move with it.
    template <class T>
    [[gnu::noinline]] static T* grow(std::vector<T>& stack) {
        stack.resize(std::max<size_t>(256, 2 * stack.size()));
        return stack.data();
    }

    RawValue deeper(const unsigned char* at) {
        return failed(at, "nesting deeper than " + std::to_string(maxDepth_) + " levels");
    }

    bool literal(const unsigned char*& p, const char* lit, size_t n) const {
        if (static_cast<size_t>(end_ - p) < n || std::memcmp(p, lit, n) != 0) return false;
        p += n;
        return true;
    }

    // Moves the n members at from of a large object in through its index; a repeat met there
    // puts its value in the place of the first. The keys past the index threshold have their
    // places in the text last on offsets_; depth is the object's place on the frames' stack.
    void indexed(ObjectNode& node, const RawMember* from, size_t n, size_t depth) {
        uint32_t cap = 64;
        while (cap < n * 4) cap *= 2;
        uint32_t* slots = static_cast<uint32_t*>(arena_->take(sizeof(uint32_t) * (cap + 1)));
        std::memset(slots, 0, sizeof(uint32_t) * (cap + 1));
        const uint32_t mask = slots[0] = cap - 1;
        const size_t late = offsets_.size() - (n - ObjectNode::kIndexThreshold);
        uint32_t count = 0;
        for (size_t i = 0; i < n; ++i) {
            const RawMember& m = from[i];
            const std::string_view key(m.key, keyLength(m.key));
            for (uint64_t s = keyHash(key) & mask;; s = (s + 1) & mask) {
                const uint32_t at = slots[1 + s];
                if (at == 0) {
                    putMember(&node.members[count], m);
                    slots[1 + s] = ++count;
                    break;
                }
                Member& e = node.members[at - 1];
                if (e.first == key) {
                    // Only keys past the threshold can repeat here: those before it were
                    // checked as they were read.
                    store(&e.second, m.value);
                    noteRepeat(begin_ + offsets_[late + i - ObjectNode::kIndexThreshold], e.first, depth);
                    break;
                }
            }
        }
        offsets_.resize(late);
        node.slots = slots;
        node.size = count;
    }

    // The document's node of text s (of hash h): the one in its slot, or a new one that
    // takes the slot. A short text has 16 bytes readable at its start.
    [[gnu::always_inline]] StringNode* intern(std::string_view s, uint64_t h, bool isShort) {
        Interned& e = texts_[h & (kInternedSlots - 1)];
        const auto tag = static_cast<uint32_t>(h >> 32);
        if (e.read == read_ && e.hash == tag && (isShort ? sameShort(e.node, s) : sameBytes(e.node, s))) return e.node;
        StringNode* n = isShort ? shortNode(s) : StringNode::make(arena_, s);
        e = {tag, read_, n};
        return n;
    }

    // A node of a text of under 16 bytes with 16 readable at its start, copied as one block: the
    // bytes past the text land in the arena's free room or its slack.
    StringNode* shortNode(std::string_view s) {
        static_assert(StringNode::sizeFor(16) <= 16 + DocArena::kSlack);  // past the smallest node
        auto* n = static_cast<StringNode*>(arena_->take(StringNode::sizeFor(s.size())));
        n->owner = arena_;
        n->length = static_cast<uint32_t>(s.size());
        Block::load(s.data()).store(n->bytes());
        return n;
    }

    // Whether the n bytes of a key's block are written as they are in plain text.
    static bool plain(const Block& text, size_t n) { return (text.stops() & ((1u << n) - 1)) == 0; }

    // The entry of a key at a place: its block (bytes, closing quote and colon) tells it in the
    // text. A key of 15 bytes or more, or one not followed at once by its colon, is never told.
    Predicted predicted(StringNode* node, const Block& text, uint32_t high, bool colonAfter) const {
        const size_t n = node->length;
        return {text, n < 15 && colonAfter && plain(text, n) ? (1u << (n + 2)) - 1 : 0x10000u, high, read_, node, &noText.node};
    }
    // The block of a key, its closing quote and a colon as plain text shows them.
    static Block quoted(std::string_view key) {
        unsigned char bytes[16] = {};
        if (key.size() < 15) {
            std::memcpy(bytes, key.data(), key.size());
            bytes[key.size()] = '"';
            bytes[key.size() + 1] = ':';
        }
        return Block::load(bytes);
    }

    // Keeps the path of the repeat of key that comes first in the text (a large object's
    // repeats are found only when it closes, after those inside it), in the innermost open
    // object, whose frame is at depth; the frames above the document's hold the containers
    // around it.
    [[gnu::cold, gnu::noinline]] void noteRepeat(const unsigned char* at, std::string_view key, size_t depth) {
        const auto offset = static_cast<size_t>(at - begin_);
        if (repeat_ && offset >= repeatOffset_) return;
        repeatOffset_ = offset;
        std::string path;
        const auto step = [&path](std::string_view k) {
            if (path.empty()) path.assign(k);
            else path.append(".").append(k);
        };
        for (size_t i = 1; i < depth; ++i) {
            const Frame& f = frames_[i];
            if (f.object) {
                const char* k = f.slot->key;
                step({k, keyLength(k)});
                continue;
            }
            // The element being read is the container inside, whose entries follow those of
            // the array gathered so far.
            const RawMember* next = frames_[i + 1].first;
            path += "[" + std::to_string(next - f.first) + "]";
        }
        step(key);
        repeat_ = std::move(path);
    }

    // Reads the string whose text starts at s straight into a node at the arena's free end, a
    // block at a time: each block is stored whole and the bytes that stop a plain run are seen
    // to after. Returns the position after the closing quote, or nullptr when the string needs
    // the general path: a fault (which that path reports), or too little room left in the text
    // or the arena's block.
    [[gnu::noinline]] const unsigned char* copyString(const unsigned char* s, StringNode*& last, StringNode*& out) {
        auto* node = reinterpret_cast<StringNode*>(arena_->cur);
        char* const bytes = node->bytes();
        char* dst = bytes;
        char* const limit = arena_->end - 32;  // room for a block, an escape and the rounding
        const unsigned char* src = s;
        bool plain = true;
        for (;;) {
            if (end_ - src < 16 || dst > limit) return nullptr;
            const Block b = Block::load(src);
            b.store(dst);
            unsigned stops = b.stops();
            size_t advance = 16;
            while (stops) {
                const auto i = static_cast<size_t>(__builtin_ctz(stops));
                const unsigned char c = src[i];
                if (c >= 0x80) {
                    const size_t n = utf8Length(src + i, end_);
                    if (n == 0) return nullptr;
                    if (i + n > 16) {  // the sequence runs past the block: the next starts at it
                        advance = i;
                        break;
                    }
                    stops &= ~0u << (i + n);
                    continue;
                }
                src += i;
                dst += i;
                if (c == '"') {
                    const auto length = static_cast<size_t>(dst - bytes);
                    node->owner = arena_;
                    node->length = static_cast<uint32_t>(length);
                    // Shared with the last string under the same key at the same place when equal,
                    // told from the text when it has no escapes: the copy was just stored.
                    if (length <= kShared && sameBytes(last, {plain ? reinterpret_cast<const char*>(s) : bytes, length})) {
                        out = last;
                        return src + 1;
                    }
                    out = last = node;
                    [[maybe_unused]] void* const at = arena_->take(StringNode::sizeFor(length));
                    assert(at == node);  // the limit leaves room for the node in this block
                    return src + 1;
                }
                if (c != '\\') return nullptr;
                plain = false;
                if (const char e = end_ - src >= 2 ? kSimpleEscape[src[1]] : '\0') {
                    *dst++ = e;
                    src += 2;
                    advance = 0;
                    break;
                }
                p_ = src;
                const size_t n = escape(dst);
                if (n == 0) return nullptr;
                src = p_;
                dst += n;
                advance = 0;
                break;
            }
            src += advance;
            dst += advance;
        }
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
        if (const char c = kSimpleEscape[p_[1]]) {
            *o = c;
            p_ += 2;
            return 1;
        }
        switch (p_[1]) {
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
    }

    // Reads the number at `at` and moves `at` past it.
    [[gnu::always_inline]] RawValue number(const unsigned char*& at) {
        const unsigned char* const start = at;
        const unsigned char* p = at;
        const unsigned char* const end = end_;
        const bool negative = *p == '-';
        if (negative) {
            ++p;
            if (p != end && *p == 'I') return failed(start, "NaN and Infinity are not allowed");
        }
        if (p == end || !isDigit(*p)) return failed(p, "expected a digit");

        // Up to 19 significant digits go into the mantissa; value = mantissa * 10^exp10, exactly
        // unless a digit that is not 0 was dropped.
        uint64_t mantissa = 0;
        int digits = 0;
        int64_t exp10 = 0;
        bool dropped = false;
        // The digits of one word while they all count: how many it took, 8 when more may follow.
        // None when the word cannot be read whole or could hold more than the mantissa keeps.
        const auto take = [&p, end, &mantissa, &digits]() -> size_t {
            uint64_t w;
            if (end - p < 8 || digits > 11) return 0;
            std::memcpy(&w, p, 8);
            const size_t n = digitRun(w);
            if (n == 8) mantissa = mantissa * 100000000 + parseEight(w);
            else if (n) mantissa = mantissa * kTenTo[n] + runValue(w, n);
            digits += static_cast<int>(n);
            p += n;
            return n;
        };
        // The digits of a short part all at once from one word.
        const auto run = [&p, end](size_t& n, uint64_t& w) {
            n = 0;
            if (end - p < 8) return false;
            std::memcpy(&w, p, 8);
            n = digitRun(w);
            return n < 8;
        };
        size_t n;
        uint64_t w;
        if (*p == '0') {
            ++p;
            if (p != end && isDigit(*p)) return failed(p, "leading zeros are not allowed");
        } else if (p + 1 == end || !isDigit(p[1])) {  // one digit, as most counts and kinds
            mantissa = *p++ - '0';
            digits = 1;
        } else if (run(n, w)) {
            mantissa = runValue(w, n);
            digits = static_cast<int>(n);
            p += n;
        } else {
            if (n == 8) {  // the word read holds the first eight
                mantissa = parseEight(w);
                digits = 8;
                p += 8;
            }
            while (take() == 8) {
            }
            for (; p != end && isDigit(*p); ++p) {
                if (digits < 19) {
                    mantissa = mantissa * 10 + (*p - '0');
                    ++digits;
                } else {
                    ++exp10;
                    dropped |= *p != '0';
                }
            }
        }
        // An integer a double holds exactly is done here. One of more than 19 digits never is
        // (its mantissa is above 2^53), so the zeros dropped from it are counted below.
        if ((p == end || (*p != '.' && (*p | 0x20) != 'e')) && mantissa <= (uint64_t{1} << 53) && !dropped) {
            at = p;
            const auto d = static_cast<double>(mantissa);
            return rawNumber(negative ? -d : d);
        }
        if (p != end && *p == '.') {
            ++p;
            if (p == end || !isDigit(*p)) return failed(p, "expected a digit after the decimal point");
            // Every digit counts once the mantissa is not zero: a short fraction at once.
            const bool counts = mantissa != 0 && digits <= 11;
            if (counts && run(n, w)) {
                mantissa = mantissa * kTenTo[n] + runValue(w, n);
                digits += static_cast<int>(n);
                exp10 -= static_cast<int64_t>(n);
                p += n;
            } else {
                if (counts && n == 8) {
                    mantissa = mantissa * 100000000 + parseEight(w);
                    digits += 8;
                    exp10 -= 8;
                    p += 8;
                }
                for (;;) {
                    // Leading zeros of the fraction do not count as digits: words wait for another.
                    if (mantissa != 0) {
                        const size_t taken = take();
                        exp10 -= static_cast<int64_t>(taken);
                        if (taken == 8) continue;
                    }
                    if (p == end || !isDigit(*p)) break;
                    if (digits < 19) {
                        mantissa = mantissa * 10 + (*p - '0');
                        if (mantissa != 0) ++digits;
                        --exp10;
                    } else {
                        dropped |= *p != '0';
                    }
                    ++p;
                }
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
        at = p;

        double d;
        if (!dropped && mantissa <= (uint64_t{1} << 53) && exp10 >= -22 && exp10 <= 22) {
            // Both operands are exact, so one IEEE operation rounds correctly.
            d = static_cast<double>(mantissa);
            d = exp10 < 0 ? d / kPow10[-exp10] : d * kPow10[exp10];
            if (negative) d = -d;
        } else if (!dropped && mantissa != 0 && nearestDouble(mantissa, exp10, d)) {
            if (negative) d = -d;
        } else {
            const auto r = std::from_chars(reinterpret_cast<const char*>(start), reinterpret_cast<const char*>(p), d);
            if (r.ec == std::errc::result_out_of_range) {
                // Magnitude is about 10^(exp10 + digits - 1): past the top is infinity, below the
                // smallest denormal is zero.
                const double magnitude = exp10 + digits > 0 ? std::numeric_limits<double>::infinity() : 0.0;
                d = negative ? -magnitude : magnitude;
            } else if (r.ec != std::errc() || r.ptr != reinterpret_cast<const char*>(p)) {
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
    std::vector<RawMember> members_ = std::move(scratch_.members);
    std::vector<Frame> frames_ = std::move(scratch_.frames);
    std::vector<size_t> offsets_ = std::move(scratch_.offsets);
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
