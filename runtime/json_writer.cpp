// Compact JSON writer; numbers printed the way a script engine prints them.
#include "runtime/json.hpp"

#include "runtime/json_node.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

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

void appendNumber(std::string& out, double d) {
    if (!std::isfinite(d)) {
        out.append("null", 4);
        return;
    }
    char buf[40];
    // Integers below 2^53 print as their digits; -0 is 0.
    if (d > -9007199254740992.0 && d < 9007199254740992.0 && d == std::trunc(d)) {
        if (d >= 0 && d < 10) {
            out.push_back(static_cast<char>('0' + static_cast<int>(d)));
            return;
        }
        const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<int64_t>(d));
        out.append(buf, static_cast<size_t>(r.ptr - buf));
        return;
    }
    // Shortest round-trip digits and exponent, laid out by the script engine's rules.
    const auto r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific);
    const char* p = buf;
    const char* end = r.ptr;
    if (*p == '-') {
        out.push_back('-');
        ++p;
    }
    char digits[20];
    int k = 0;
    for (; p != end && *p != 'e'; ++p)
        if (*p != '.') digits[k++] = *p;
    int exponent = 0;
    if (p != end) {
        ++p;  // 'e'
        const bool neg = *p == '-';
        ++p;  // sign
        for (; p != end; ++p) exponent = exponent * 10 + (*p - '0');
        if (neg) exponent = -exponent;
    }
    const int n = exponent + 1;  // position of the decimal point relative to the digits
    if (k <= n && n <= 21) {
        out.append(digits, static_cast<size_t>(k));
        out.append(static_cast<size_t>(n - k), '0');
    } else if (0 < n && n <= 21) {
        out.append(digits, static_cast<size_t>(n));
        out.push_back('.');
        out.append(digits + n, static_cast<size_t>(k - n));
    } else if (-6 < n && n <= 0) {
        out.append("0.", 2);
        out.append(static_cast<size_t>(-n), '0');
        out.append(digits, static_cast<size_t>(k));
    } else {
        out.push_back(digits[0]);
        if (k > 1) {
            out.push_back('.');
            out.append(digits + 1, static_cast<size_t>(k - 1));
        }
        out.push_back('e');
        out.push_back(n - 1 < 0 ? '-' : '+');
        const auto e = std::to_chars(buf, buf + sizeof buf, n - 1 < 0 ? 1 - n : n - 1);
        out.append(buf, static_cast<size_t>(e.ptr - buf));
    }
}

// Writes into the string's storage through a raw cursor, growing it ahead of each piece.
class Writer {
public:
    explicit Writer(std::string& out) : out_(out), base_(out.size()) {}

    void run(const Value& v) {
        out_.resize(base_ + 4096);
        pos_ = base_;
        value(v);
        out_.resize(pos_);
    }

private:
    char* room(size_t n) {
        if (out_.size() - pos_ < n) out_.resize(std::max(out_.size() * 2, pos_ + n));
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

    void number(double d) {
        char* p = room(32);
        if (d >= 0 && d < 1e15 && d == static_cast<double>(static_cast<int64_t>(d))) {
            const auto r = std::to_chars(p, p + 32, static_cast<int64_t>(d));
            pos_ = static_cast<size_t>(r.ptr - out_.data());
            return;
        }
        scratch_.clear();
        appendNumber(scratch_, d);
        put(scratch_.data(), scratch_.size());
    }

    void string(const std::string& s) {
        // Worst case: every byte a six-byte escape, plus the quotes.
        char* const start = room(s.size() * 6 + 2);
        char* o = start;
        *o++ = '"';
        for (const char ch : s) {
            const auto c = static_cast<unsigned char>(ch);
            const char e = kEscape[c];
            if (e == 0) {
                *o++ = ch;
            } else if (e == 'u') {
                static constexpr char kHex[] = "0123456789abcdef";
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
        *o++ = '"';
        pos_ += static_cast<size_t>(o - start);
    }

    void value(const Value& v) {
        switch (Internals::kind(v)) {
            case Kind::Null: put("null", 4); break;
            case Kind::Bool:
                if (Internals::boolean(v)) put("true", 4);
                else put("false", 5);
                break;
            case Kind::Number: number(Internals::num(v)); break;
            case Kind::String: string(Internals::str(v).s); break;
            case Kind::Array: {
                if (!enter(v)) break;
                put('[');
                bool first = true;
                for (const Value& item : Internals::arr(v).items) {
                    if (!first) put(',');
                    first = false;
                    value(item);
                }
                put(']');
                path_.pop_back();
                break;
            }
            case Kind::Object: {
                if (!enter(v)) break;
                put('{');
                bool first = true;
                for (const Member& m : Internals::obj(v).members) {
                    if (!first) put(',');
                    first = false;
                    string(m.first);
                    put(':');
                    value(m.second);
                }
                put('}');
                path_.pop_back();
                break;
            }
        }
    }

    // False (and null written) when the container is already being written further up.
    bool enter(const Value& v) {
        const Value::Node* node = Internals::node(v);
        for (const Value::Node* open : path_) {
            if (open == node) {
                put("null", 4);
                return false;
            }
        }
        path_.push_back(node);
        return true;
    }

    std::string& out_;
    size_t base_;
    size_t pos_ = 0;
    std::string scratch_;
    std::vector<const Value::Node*> path_;
};

}  // namespace

void writeString(std::string& out, std::string_view s) {
    out.push_back('"');
    const char* run = s.data();
    const char* p = run;
    const char* end = run + s.size();
    for (; p != end; ++p) {
        const char e = kEscape[static_cast<unsigned char>(*p)];
        if (e == 0) continue;
        out.append(run, static_cast<size_t>(p - run));
        run = p + 1;
        if (e == 'u') {
            static constexpr char kHex[] = "0123456789abcdef";
            const auto c = static_cast<unsigned char>(*p);
            const char esc[6] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 15]};
            out.append(esc, 6);
        } else {
            const char esc[2] = {'\\', e};
            out.append(esc, 2);
        }
    }
    out.append(run, static_cast<size_t>(end - run));
    out.push_back('"');
}

std::string formatNumber(double d) {
    std::string s;
    appendNumber(s, d);
    return s;
}

std::string write(const Value& v) {
    std::string out;
    Writer(out).run(v);
    return out;
}

}  // namespace rt::json
