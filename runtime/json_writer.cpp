// Compact JSON writer; numbers printed the way a script engine prints them.
#include "runtime/json.hpp"
#include "runtime/json_append.hpp"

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
    t['\b'] = 'b';
    t['\f'] = 'f';
    t['\n'] = 'n';
    t['\r'] = 'r';
    t['\t'] = 't';
    t['"'] = '"';
    t['\\'] = '\\';
    return t;
}();

// Lays d out at p in the form a script engine prints (shortest round-trip digits; 1000000,
// 1e+21, 1e-7, 0.1; -0 as 0; non-finite as null) and returns the end. p has kNumberRoom bytes.
constexpr size_t kNumberRoom = 40;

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
    // The shortest digits, in fixed notation where that is the shorter form. For a fraction
    // (d < 2^53 here) that happens only where a script engine prints fixed notation too
    // (d >= 10^-6), so the text stands; large integers come out exact, not shortest, in fixed.
    char* end = std::to_chars(p, p + kNumberRoom - 1, d).ptr;
    if (!std::memchr(p, 'e', static_cast<size_t>(end - p))) {
        if (d < 9007199254740992.0) return end;
        end = std::to_chars(p, p + kNumberRoom - 1, d, std::chars_format::scientific).ptr;
    }
    // Else the shortest digits in scientific form, d.ddde[+-]xx, moved into place where they stand.
    char* e = p + 1;
    int k = 1;  // digits
    if (*e == '.') {
        std::memmove(p + 1, p + 2, static_cast<size_t>(end - p - 2));  // drops the point
        while (e[0] != 'e') ++e, ++k;
    }
    // e points at 'e' in the shifted text.
    const bool negExp = e[1] == '-';
    int exponent = 0;
    for (const char* q = e + 2; q < end - (k > 1 ? 1 : 0); ++q) exponent = exponent * 10 + (*q - '0');
    if (negExp) exponent = -exponent;
    const int n = exponent + 1;  // position of the decimal point relative to the digits
    if (k <= n && n <= 21) {
        std::memset(p + k, '0', static_cast<size_t>(n - k));
        return p + n;
    }
    if (0 < n && n <= 21) {
        std::memmove(p + n + 1, p + n, static_cast<size_t>(k - n));
        p[n] = '.';
        return p + k + 1;
    }
    if (-6 < n && n <= 0) {
        std::memmove(p + 2 - n, p, static_cast<size_t>(k));
        p[0] = '0';
        p[1] = '.';
        std::memset(p + 2, '0', static_cast<size_t>(-n));
        return p + 2 - n + k;
    }
    char* o = p + 1;
    if (k > 1) {
        std::memmove(p + 2, p + 1, static_cast<size_t>(k - 1));
        p[1] = '.';
        o = p + k + 1;
    }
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
        // Room for a small value at once (records write many); a large one grows it by doubling.
        out_.resize(base_ + 256);
        pos_ = base_;
        value(v);
        out_.resize(pos_);
    }

private:
    char* room(size_t n) {
        // Doubles what this writer has laid out, not the text it appends to.
        if (out_.size() - pos_ < n) out_.resize(std::max(base_ + 2 * (out_.size() - base_), pos_ + n));
        return out_.data() + pos_;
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
    Writer(out).run(v);
    return out;
}

void writeTo(std::string& out, const Value& v) { Writer(out).run(v); }

}  // namespace rt::json
