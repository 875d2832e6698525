// Compact JSON writer; numbers printed the way a script engine prints them.
#include "runtime/json.hpp"

#include "runtime/json_node.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace rt::json {

namespace {

// Escape letter for each byte that needs one: a short escape letter, 'u' for \u00XX, 0 for none.
constexpr auto kEscape = [] {
    std::array<char, 256> t{};
    for (int c = 0; c < 0x20; ++c) t[c] = 'u';
    for (const auto& [byte, letter] : kShortEscapes) t[static_cast<unsigned char>(byte)] = letter;
    return t;
}();

// Room layNumber may write into at p: the longest text is 25 bytes, but the layout copies whole
// fixed-size blocks past the end so that it needs no call to memcpy or memmove.
constexpr size_t kNumberRoom = 64;

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the k decimal digits of m at buf, two at a time from the right.
void putDigits(char* buf, uint64_t m, int k) {
    char* o = buf + k;
    while (m >= 100) {
        o -= 2;
        std::memcpy(o, kDigitPairs + 2 * (m % 100), 2);
        m /= 100;
    }
    if (m >= 10) std::memcpy(o - 2, kDigitPairs + 2 * m, 2);
    else o[-1] = static_cast<char>('0' + m);
}

// Shortest round-trip digits of d > 0 (finite), no leading or trailing zeros, at buf; returns
// their count and sets n so that d reads as 0.DIGITS * 10^n.
//
// Most numbers have at most 15 significant digits, and those are found with two double
// operations: m = round(d * 10^K) for the K that gives m 15 digits, and the check that the
// decimal m * 10^-K rounds back to d (one correctly rounded operation, as both m and 10^K are
// exact). Multiples of 10^-K lie further apart than d's rounding interval is wide, so at most one
// rounds to d, and any shorter decimal that does is such a multiple: m without its trailing zeros
// is the shortest. Other numbers (16 or 17 digits, tiny or huge decades) take the library's
// shortest scientific form.
int shortestDigits(double d, char* buf, int& n) {
    uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    const int e2 = static_cast<int>(bits >> 52) - 1023;
    // floor(e2 * log10(2)): d's decade, or one below it.
    int K = 14 - ((e2 * 315653) >> 20);
    for (int pass = 0; pass < 2 && K >= -22 && K <= 22; ++pass) {
        const double x = K >= 0 ? d * kPow10[K] : d / kPow10[-K];
        uint64_t m = static_cast<uint64_t>(x + 0.5);
        if (m >= 1000000000000000u) {  // the decade was one higher
            --K;
            continue;
        }
        // m has its 15 digits (so that n below holds) and reads back as d, or the library decides.
        const double back = K >= 0 ? static_cast<double>(m) / kPow10[K] : static_cast<double>(m) * kPow10[-K];
        if (m < 100000000000000u || back != d) break;
        int k = 15;
        if (m % 100000000 == 0) m /= 100000000, k -= 8;
        if (m % 10000 == 0) m /= 10000, k -= 4;
        if (m % 100 == 0) m /= 100, k -= 2;
        if (m % 10 == 0) m /= 10, k -= 1;
        putDigits(buf, m, k);
        n = 15 - K;
        return k;
    }
    // d.ddde[+-]x: at most 17 digits and a three-digit exponent.
    char text[32];
    const char* const end = std::to_chars(text, text + sizeof text, d, std::chars_format::scientific).ptr;
    const char* q = text;
    int k = 0;
    buf[k++] = *q++;
    if (*q == '.')
        for (++q; *q != 'e'; ++q) buf[k++] = *q;
    const bool negative = q[1] == '-';
    int exponent = 0;
    for (q += 2; q < end; ++q) exponent = exponent * 10 + (*q - '0');
    n = (negative ? -exponent : exponent) + 1;
    return k;
}

// Lays d out at p in the form a script engine prints (shortest round-trip digits; 1000000,
// 1e+21, 1e-7, 0.1; -0 as 0; non-finite as null) and returns the end. p has kNumberRoom bytes.
char* layNumber(char* p, double d) {
    if (!std::isfinite(d)) {
        std::memcpy(p, "null", 4);
        return p + 4;
    }
    // Integers below 2^53 print as their digits; -0 is 0. The conversion is exact in that
    // range, so a round trip through int64_t tells an integer without a call to trunc.
    if (d > -9007199254740992.0 && d < 9007199254740992.0) {
        const auto i = static_cast<int64_t>(d);
        if (static_cast<double>(i) == d) {
            if (i >= 0 && i < 10) {
                *p = static_cast<char>('0' + i);
                return p + 1;
            }
            return std::to_chars(p, p + kNumberRoom, i).ptr;
        }
    }
    if (d < 0) {
        *p++ = '-';
        d = -d;
    }
    // The digits stand in a block of zeros, so that fixed-size copies lay out every form.
    char digits[32];
    std::memset(digits, '0', sizeof digits);
    int n;
    const int k = shortestDigits(d, digits, n);
    if (k <= n && n <= 21) {  // an integer: its digits and zeros
        std::memcpy(p, digits, 24);
        return p + n;
    }
    if (0 < n && n <= 21) {  // int.frac, with n < k <= 17
        std::memcpy(p, digits, 24);
        p[n] = '.';
        std::memcpy(p + n + 1, digits + n, 16);
        return p + k + 1;
    }
    if (-6 < n && n <= 0) {  // 0.000frac
        std::memcpy(p, "0.000000", 8);
        std::memcpy(p + 2 - n, digits, 24);
        return p + 2 - n + k;
    }
    // d.ddde[+-]x
    p[0] = digits[0];
    char* o = p + 1;
    if (k > 1) {
        p[1] = '.';
        std::memcpy(p + 2, digits + 1, 16);
        o = p + k + 1;
    }
    const int exponent = n - 1;
    *o++ = 'e';
    *o++ = exponent < 0 ? '-' : '+';
    return std::to_chars(o, o + 4, exponent < 0 ? -exponent : exponent).ptr;
}

#if defined(__SSE2__)
// The bytes of w that need an escape, one bit each: the vector form of kEscape.
int escapeBits(__m128i w) {
    const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(w, _mm_set1_epi8('"')),
                                                  _mm_cmpeq_epi8(w, _mm_set1_epi8('\\'))),
                                     _mm_cmpeq_epi8(_mm_min_epu8(w, _mm_set1_epi8(0x1F)), w));
    return _mm_movemask_epi8(hit);
}
#endif

// Copies s to o with JSON escapes and returns the end; o has room for six bytes per byte.
char* escapeInto(char* o, const char* p, const char* end) {
    static constexpr char kHex[] = "0123456789abcdef";
    for (;;) {
#if defined(__SSE2__)
        while (end - p >= 16) {
            const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(o), w);
            const int mask = escapeBits(w);
            if (mask == 0) {
                p += 16;
                o += 16;
                continue;
            }
            const int i = __builtin_ctz(static_cast<unsigned>(mask));
            p += i;
            o += i;
            break;
        }
#endif
        while (p != end && kEscape[static_cast<unsigned char>(*p)] == 0) *o++ = *p++;
        if (p == end) return o;
        const auto c = static_cast<unsigned char>(*p++);
        const char e = kEscape[c];
        if (e == 'u') {
            std::memcpy(o, "\\u00", 4);
            o[4] = kHex[c >> 4];
            o[5] = kHex[c & 15];
            o += 6;
        } else {
            o[0] = '\\';
            o[1] = e;
            o += 2;
        }
    }
}

// Writes into the string's storage through a raw cursor, growing it ahead of each piece.
class Writer {
public:
    explicit Writer(std::string& out) : out_(out), base_(out.size()) {}

    void run(const Value& v) {
        pos_ = base_;
        value(v);
        out_.resize(pos_);
    }

private:
    char* room(size_t n) {
        if (out_.size() - pos_ < n) [[unlikely]]
            grow(n);
        return out_.data() + pos_;
    }
    // The capacity doubles without being filled, and the string is lengthened (zero-filled) a
    // step at a time: only bytes about to be written are touched, while they are in the cache.
    // Steps grow with what this writer has laid out (not with the text it appends to), so that
    // a short value costs a short fill. The first capacity is 64 KiB all the same: untouched, it
    // costs a short text nothing, and a large text starting smaller was measured to have its
    // pages faulted in afresh on every write.
    [[gnu::noinline]] void grow(size_t n) {
        constexpr size_t kStep = 1u << 16;
        const size_t size = pos_ + std::max(n, std::clamp<size_t>(pos_ - base_, 256, kStep));
        if (size > out_.capacity()) out_.reserve(std::max({size, out_.capacity() * 2, kStep}));
        out_.resize(size);
    }
    void put(const char* s, size_t n) {
        std::memcpy(room(n), s, n);
        pos_ += n;
    }
    void put(char c) {
        *room(1) = c;
        ++pos_;
    }

    void number(double d) { pos_ = static_cast<size_t>(layNumber(room(kNumberRoom), d) - out_.data()); }

    // Pieces of a long string at a time, so that the room asked for stays small.
    void string(std::string_view s) {
        constexpr size_t kPiece = 1u << 16;
        if (s.size() <= kPiece) {
            char* const start = room(s.size() * 6 + 2);
            char* o = start;
            *o++ = '"';
            o = escapeInto(o, s.data(), s.data() + s.size());
            *o++ = '"';
            pos_ += static_cast<size_t>(o - start);
            return;
        }
        put('"');
        for (size_t at = 0; at < s.size(); at += kPiece) {
            const size_t n = std::min(kPiece, s.size() - at);
            char* const start = room(n * 6);
            pos_ += static_cast<size_t>(escapeInto(start, s.data() + at, s.data() + at + n) - start);
        }
        put('"');
    }

    void value(const Value& v) {
        switch (Internals::kind(v)) {
            case Kind::Null: put("null", 4); break;
            case Kind::Bool:
                if (Internals::boolean(v)) put("true", 4);
                else put("false", 5);
                break;
            case Kind::Number: number(Internals::num(v)); break;
            case Kind::String: string(Internals::str(v)); break;
            case Kind::Array: {
                if (!enter(v)) break;
                put('[');
                bool first = true;
                const ArrayNode& a = Internals::arr(v);
                for (uint32_t i = 0; i < a.size; ++i) {
                    if (!first) put(',');
                    first = false;
                    value(a.items[i]);
                }
                put(']');
                leave();
                break;
            }
            case Kind::Object: {
                if (!enter(v)) break;
                put('{');
                bool first = true;
                const ObjectNode& o = Internals::obj(v);
                for (uint32_t i = 0; i < o.size; ++i) {
                    const Member& m = o.members[i];
                    const std::string_view key = m.first;
                    // The separator, the quoted key and the colon in one piece.
                    char* const start = room(key.size() * 6 + 4);
                    char* out = start;
                    if (!first) *out++ = ',';
                    first = false;
                    *out++ = '"';
                    out = escapeInto(out, key.data(), key.data() + key.size());
                    *out++ = '"';
                    *out++ = ':';
                    pos_ += static_cast<size_t>(out - start);
                    value(m.second);
                }
                put('}');
                leave();
                break;
            }
        }
    }

    // False (and null written) when the container is already being written further up.
    bool enter(const Value& v) {
        const Value::Node* node = Internals::node(v);
        for (size_t i = 0; i < depth_; ++i) {
            if ((i < kShallow ? shallow_[i] : deep_[i - kShallow]) == node) {
                put("null", 4);
                return false;
            }
        }
        if (depth_ < kShallow) shallow_[depth_] = node;
        else deep_.push_back(node);
        ++depth_;
        return true;
    }
    void leave() {
        if (--depth_ >= kShallow) deep_.pop_back();
    }

    std::string& out_;
    size_t base_;
    size_t pos_ = 0;
    // The containers being written, outermost first: the first levels in place, so that a
    // small value costs no allocation, and any deeper on the heap.
    static constexpr size_t kShallow = 16;
    const Value::Node* shallow_[kShallow];
    std::vector<const Value::Node*> deep_;
    size_t depth_ = 0;
};

}  // namespace

void writeString(std::string& out, std::string_view s) {
    // The run that needs no escape (mostly the whole text) appended as it is; room for
    // escapes is laid out only for what follows it.
    const char* const end = s.data() + s.size();
    const char* p = s.data();
#if defined(__SSE2__)
    while (end - p >= 16) {
        const int mask = escapeBits(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
        if (mask != 0) {
            p += __builtin_ctz(static_cast<unsigned>(mask));
            break;
        }
        p += 16;
    }
#endif
    while (p != end && kEscape[static_cast<unsigned char>(*p)] == 0) ++p;
    out += '"';
    out.append(s.data(), static_cast<size_t>(p - s.data()));
    if (p != end) {
        const size_t base = out.size();
        out.resize(base + static_cast<size_t>(end - p) * 6 + 1);
        char* o = escapeInto(out.data() + base, p, end);
        *o++ = '"';
        out.resize(static_cast<size_t>(o - out.data()));
        return;
    }
    out += '"';
}

std::string formatNumber(double d) {
    char buf[kNumberRoom];
    return std::string(buf, layNumber(buf, d));
}

std::string write(const Value& v) {
    std::string out;
    // A whole parsed document is written in about half its arena's bytes (its text took 0.4 to
    // 0.7 of them in every document measured): room for that at once spares a large text the
    // copies of growing through every size below it. Untouched room costs only address space.
    if (Internals::counted(v) && Internals::owner(v)->top == Internals::node(v))
        out.reserve(Internals::owner(v)->allocated / 2 + Internals::owner(v)->allocated / 8);
    Writer(out).run(v);
    return out;
}

void writeTo(std::string& out, const Value& v) { Writer(out).run(v); }

}  // namespace rt::json
