// Strict JSON reader: one pass over the bytes, recursive descent bounded by the depth limit.
#include "runtime/json.hpp"

#include "runtime/json_node.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <tuple>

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

constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Moves p to the first byte that ends a plain run (or end), eight bytes at a time while it can.
inline const unsigned char* skipPlain(const unsigned char* p, const unsigned char* end) {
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

inline bool isDigit(unsigned char c) { return static_cast<unsigned>(c - '0') < 10u; }

inline int hexValue(unsigned char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Length of the well-formed UTF-8 sequence at p (lead byte >= 0x80), or 0 when it is not one.
inline size_t utf8Length(const unsigned char* p, const unsigned char* end) {
    const unsigned char c = *p;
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

// Gathering stacks kept per thread between reads, so that a read reuses their capacity.
struct Scratch {
    std::vector<Value> items;
    std::vector<Member> members;

    void release() {
        constexpr size_t kKeep = 1u << 16;  // entries kept for the next read
        items.clear();
        members.clear();
        if (items.capacity() > kKeep) std::vector<Value>().swap(items);
        if (members.capacity() > kKeep) std::vector<Member>().swap(members);
    }
};

class Reader {
public:
    Reader(std::string_view text, size_t maxDepth)
        : begin_(reinterpret_cast<const unsigned char*>(text.data())),
          p_(begin_),
          end_(begin_ + text.size()),
          maxDepth_(maxDepth) {}
    ~Reader() { scratch_.release(); }

    ParseResult run() {
        ParseResult r;
        Value v;
        if (value(v, 0)) {
            skipSpace();
            if (p_ != end_) fail(p_, "trailing text after the value");
            else r.value = std::move(v);
        }
        if (!r.value) r.error = std::move(error_);
        return r;
    }

private:
    bool fail(const unsigned char* at, std::string message) {
        error_.message = std::move(message);
        error_.offset = static_cast<size_t>(at - begin_);
        return false;
    }

    bool failEnd() { return fail(end_, "unexpected end of input"); }

    void skipSpace() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }

    bool startsWith(const char* lit, size_t n) const {
        return static_cast<size_t>(end_ - p_) >= n && std::memcmp(p_, lit, n) == 0;
    }

    bool value(Value& out, size_t depth) {
        skipSpace();
        if (p_ == end_) return failEnd();
        switch (*p_) {
            case '{': return object(out, depth);
            case '[': return array(out, depth);
            case '"': {
                std::string_view s;
                if (!string(s)) return false;
                out = Internals::make(Kind::String, makeNode<StringNode>(std::string(s)));
                return true;
            }
            case 't': return literal(out, "true", 4, Value(true));
            case 'f': return literal(out, "false", 5, Value(false));
            case 'n': return literal(out, "null", 4, Value());
            case '-':
            case '0': case '1': case '2': case '3': case '4':
            case '5': case '6': case '7': case '8': case '9': return number(out);
            case 'N':
            case 'I': return fail(p_, "NaN and Infinity are not allowed");
            case '/': return fail(p_, "comments are not allowed");
            case 0xEF:
                if (startsWith("\xEF\xBB\xBF", 3)) return fail(p_, "byte order mark is not allowed");
                [[fallthrough]];
            default: return fail(p_, "unexpected character");
        }
    }

    bool literal(Value& out, const char* lit, size_t n, Value v) {
        if (!startsWith(lit, n)) return fail(p_, "invalid literal");
        p_ += n;
        out = std::move(v);
        return true;
    }

    bool enter(size_t depth) {
        if (depth >= maxDepth_) return fail(p_, "nesting deeper than " + std::to_string(maxDepth_) + " levels");
        return true;
    }

    // Elements and members gather on shared stacks and move into a container of the exact size
    // once it is closed, so containers never regrow while they are read.
    bool array(Value& out, size_t depth) {
        if (!enter(depth)) return false;
        const size_t base = items_.size();
        ++p_;
        skipSpace();
        if (p_ != end_ && *p_ == ']') {
            ++p_;
        } else {
            for (;;) {
                Value v;
                if (!value(v, depth + 1)) return false;
                items_.push_back(std::move(v));
                skipSpace();
                if (p_ == end_) return failEnd();
                if (*p_ == ',') {
                    ++p_;
                    skipSpace();
                    if (p_ != end_ && *p_ == ']') return fail(p_, "trailing comma");
                    continue;
                }
                if (*p_ == ']') {
                    ++p_;
                    break;
                }
                return fail(p_, "expected ',' or ']'");
            }
        }
        out = Value::array();
        auto& items = Internals::arr(out).items;
        items.reserve(items_.size() - base);
        for (size_t i = base; i < items_.size(); ++i) items.push_back(std::move(items_[i]));
        items_.resize(base);
        return true;
    }

    bool object(Value& out, size_t depth) {
        if (!enter(depth)) return false;
        const size_t base = members_.size();
        ++p_;
        skipSpace();
        if (p_ != end_ && *p_ == '}') {
            ++p_;
        } else {
            for (;;) {
                if (p_ == end_) return failEnd();
                if (*p_ != '"') return fail(p_, "expected a string key");
                std::string_view view;
                if (!string(view)) return false;
                // The key is copied now: the view may point into decoded_, reused by the value.
                const size_t at = members_.size();
                members_.emplace_back(std::piecewise_construct, std::forward_as_tuple(view), std::forward_as_tuple());
                skipSpace();
                if (p_ == end_) return failEnd();
                if (*p_ != ':') return fail(p_, "expected ':'");
                ++p_;
                Value v;
                if (!value(v, depth + 1)) return false;
                members_[at].second = std::move(v);
                skipSpace();
                if (p_ == end_) return failEnd();
                if (*p_ == ',') {
                    ++p_;
                    skipSpace();
                    if (p_ != end_ && *p_ == '}') return fail(p_, "trailing comma");
                    continue;
                }
                if (*p_ == '}') {
                    ++p_;
                    break;
                }
                return fail(p_, "expected ',' or '}'");
            }
        }
        out = Value::object();
        Internals::obj(out).adopt(members_.begin() + static_cast<ptrdiff_t>(base), members_.end());
        members_.resize(base);
        return true;
    }

    // p_ is at the opening quote. out views the input when the string has no escapes, else
    // decoded_.
    bool string(std::string_view& out) {
        const unsigned char* start = ++p_;
        for (;;) {
            p_ = skipPlain(p_, end_);
            if (p_ == end_) return fail(end_, "unterminated string");
            const unsigned char c = *p_;
            if (c == '"') {
                out = std::string_view(reinterpret_cast<const char*>(start), static_cast<size_t>(p_ - start));
                ++p_;
                return true;
            }
            if (c == '\\') break;
            if (c < 0x20) return fail(p_, "control character in string");
            const size_t n = utf8Length(p_, end_);
            if (n == 0) return fail(p_, "invalid UTF-8 in string");
            p_ += n;
        }
        // Escapes: decode from here on, appending plain runs whole.
        std::string& d = decoded_;
        d.assign(reinterpret_cast<const char*>(start), static_cast<size_t>(p_ - start));
        for (;;) {
            const unsigned char* run = p_;
            p_ = skipPlain(p_, end_);
            d.append(reinterpret_cast<const char*>(run), static_cast<size_t>(p_ - run));
            if (p_ == end_) return fail(end_, "unterminated string");
            const unsigned char c = *p_;
            if (c == '"') {
                ++p_;
                out = d;
                return true;
            }
            if (c == '\\') {
                if (!escape(d)) return false;
                continue;
            }
            if (c < 0x20) return fail(p_, "control character in string");
            const size_t n = utf8Length(p_, end_);
            if (n == 0) return fail(p_, "invalid UTF-8 in string");
            d.append(reinterpret_cast<const char*>(p_), n);
            p_ += n;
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

    // p_ is at the backslash.
    bool escape(std::string& out) {
        const unsigned char* at = p_;
        if (end_ - p_ < 2) return fail(end_, "unterminated string");
        switch (p_[1]) {
            case '"': out.push_back('"'); break;
            case '\\': out.push_back('\\'); break;
            case '/': out.push_back('/'); break;
            case 'b': out.push_back('\b'); break;
            case 'f': out.push_back('\f'); break;
            case 'n': out.push_back('\n'); break;
            case 'r': out.push_back('\r'); break;
            case 't': out.push_back('\t'); break;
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
                appendUtf8(out, static_cast<uint32_t>(cp));
                return true;
            }
            default: return fail(at, "invalid escape");
        }
        p_ += 2;
        return true;
    }

    bool number(Value& out) {
        const unsigned char* start = p_;
        const bool negative = *p_ == '-';
        if (negative) {
            ++p_;
            if (p_ != end_ && *p_ == 'I') return fail(start, "NaN and Infinity are not allowed");
        }
        if (p_ == end_ || !isDigit(*p_)) return fail(p_, "expected a digit");

        // Up to 19 significant digits go into the mantissa; value = mantissa * 10^exp10.
        uint64_t mantissa = 0;
        int digits = 0;
        int64_t exp10 = 0;
        bool dropped = false;
        if (*p_ == '0') {
            ++p_;
            if (p_ != end_ && isDigit(*p_)) return fail(p_, "leading zeros are not allowed");
        } else {
            for (; p_ != end_ && isDigit(*p_); ++p_) {
                if (digits < 19) {
                    mantissa = mantissa * 10 + (*p_ - '0');
                    ++digits;
                } else {
                    ++exp10;
                    dropped = true;
                }
            }
        }
        if (p_ != end_ && *p_ == '.') {
            ++p_;
            if (p_ == end_ || !isDigit(*p_)) return fail(p_, "expected a digit after the decimal point");
            for (; p_ != end_ && isDigit(*p_); ++p_) {
                if (digits < 19) {
                    mantissa = mantissa * 10 + (*p_ - '0');
                    if (mantissa != 0) ++digits;
                    --exp10;
                } else {
                    dropped = true;
                }
            }
        }
        if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
            ++p_;
            bool expNegative = false;
            if (p_ != end_ && (*p_ == '+' || *p_ == '-')) expNegative = *p_++ == '-';
            if (p_ == end_ || !isDigit(*p_)) return fail(p_, "expected a digit in the exponent");
            int64_t e = 0;
            for (; p_ != end_ && isDigit(*p_); ++p_)
                if (e < 1000000000) e = e * 10 + (*p_ - '0');
            exp10 += expNegative ? -e : e;
        }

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
                return fail(start, "invalid number");
            }
        }
        out = Internals::number(d);
        return true;
    }

    const unsigned char* begin_;
    const unsigned char* p_;
    const unsigned char* end_;
    size_t maxDepth_;
    ParseError error_;
    std::string decoded_;
    Scratch& scratch_ = scratch();
    std::vector<Value>& items_ = scratch_.items;
    std::vector<Member>& members_ = scratch_.members;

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
