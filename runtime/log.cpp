#include "runtime/log.hpp"

#include <cstdio>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace rt {

namespace {

// --- Secret masking ---------------------------------------------------------------------------
//
// One pass over the text, stopping at each ':' and '='. Before a separator stands a key: a
// quoted name (its quotes at any escape level) or a bare word. The key is read from the text
// as masked so far, so a second pass meets exactly the keys the first one met and masking is
// idempotent. After the separator of a secret key the value is read from the input and
// replaced. Every byte is looked at a bounded number of times (once per escape level at most).

constexpr std::string_view kMask = "***";

bool isKeyChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.' || c == '%';
}

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// A quote preceded by `run` backslashes belongs to the text carried at this depth of string
// nesting: 0 for the text itself, 1 for JSON inside one of its strings, and so on.
int quoteLevel(size_t run) {
    int level = 0;
    while (run & 1) {
        run >>= 1;
        ++level;
    }
    return level;
}

// The backslashes that escape a quote of a level: 2^level - 1.
size_t escapeWidth(int level) { return level >= 63 ? SIZE_MAX : (size_t{1} << level) - 1; }

// Backslashes right before position `at`, not looking before `floor`.
size_t backslashesBefore(std::string_view t, size_t at, size_t floor = 0) {
    size_t k = at;
    while (k > floor && t[k - 1] == '\\') --k;
    return at - k;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool isEscapedBlankLetter(char c) { return c == 'n' || c == 'r' || c == 't'; }

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// One level of JSON string escapes undone; what cannot be read stays as written. Characters
// past ASCII become '?': no secret word holds one.
std::string jsonUnescape(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\' || i + 1 == s.size()) {
            out += s[i];
            continue;
        }
        const char e = s[i + 1];
        switch (e) {
            case '"': case '\\': case '/': out += e; ++i; break;
            case 'b': out += '\b'; ++i; break;
            case 'f': out += '\f'; ++i; break;
            case 'n': out += '\n'; ++i; break;
            case 'r': out += '\r'; ++i; break;
            case 't': out += '\t'; ++i; break;
            case 'u': {
                int code = 0;
                bool ok = i + 6 <= s.size();
                for (size_t k = 2; ok && k < 6; ++k) {
                    const int d = hexDigit(s[i + k]);
                    ok = d >= 0;
                    code = code * 16 + d;
                }
                if (!ok) {
                    out += s[i];
                    break;
                }
                out += code < 0x80 ? static_cast<char>(code) : '?';
                i += 5;
                break;
            }
            default: out += s[i]; break;
        }
    }
    return out;
}

bool hasPercentEscape(std::string_view s) {
    for (size_t i = 0; i + 2 < s.size(); ++i)
        if (s[i] == '%' && hexDigit(s[i + 1]) >= 0 && hexDigit(s[i + 2]) >= 0) return true;
    return false;
}

std::string percentDecode(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size() && hexDigit(s[i + 1]) >= 0 && hexDigit(s[i + 2]) >= 0) {
            out += static_cast<char>(hexDigit(s[i + 1]) * 16 + hexDigit(s[i + 2]));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

// Whether s holds w at i; inlined with w's length known, as every use passes a literal.
inline bool holdsAt(std::string_view s, size_t i, std::string_view w) {
    return s.size() - i >= w.size() && std::memcmp(s.data() + i, w.data(), w.size()) == 0;
}

// `folded`: lowercase, without '_', '-' and spaces. The words: token, password, passwd, pwd,
// secret, apikey, credential, authorization, sessionid, cookie.
bool holdsSecretWord(std::string_view f) {
    for (size_t i = 0; i + 3 <= f.size(); ++i) {
        switch (f[i]) {
            case 't':
                if (holdsAt(f, i, "token")) return true;
                break;
            case 'p':
                if (holdsAt(f, i, "pwd") || holdsAt(f, i, "passwd") || holdsAt(f, i, "password")) return true;
                break;
            case 's':
                if (holdsAt(f, i, "secret") || holdsAt(f, i, "sessionid")) return true;
                break;
            case 'a':
                if (holdsAt(f, i, "apikey") || holdsAt(f, i, "authorization")) return true;
                break;
            case 'c':
                if (holdsAt(f, i, "credential") || holdsAt(f, i, "cookie")) return true;
                break;
            default: break;
        }
    }
    return false;
}

// Folds `s` into `out` (which has room for it); false when it holds an escape or a '%'.
bool foldPlain(std::string_view s, char* out, size_t& length) {
    size_t n = 0;
    for (char c : s) {
        if (c == '\\' || c == '%') return false;
        if (c == '_' || c == '-' || c == ' ') continue;
        out[n++] = lower(c);
    }
    length = n;
    return true;
}

// The folded name: escapes undone (as many levels as it carries), percent-decoded, then
// lowercase without '_', '-' and spaces. `scratch` keeps its room from key to key.
std::string_view foldName(std::string_view raw, std::string& scratch) {
    if (scratch.size() < raw.size()) scratch.resize(std::max(raw.size(), size_t{64}));
    size_t n = 0;
    if (foldPlain(raw, scratch.data(), n)) return std::string_view(scratch.data(), n);
    std::string s(raw);
    for (int round = 0; round < 64 && s.find('\\') != std::string::npos; ++round) {
        std::string next = jsonUnescape(s);
        if (next == s) break;
        s = std::move(next);
    }
    for (int round = 0; round < 4 && hasPercentEscape(s); ++round) s = percentDecode(s);
    scratch.clear();
    for (char c : s)
        if (c != '_' && c != '-' && c != ' ') scratch += lower(c);
    return scratch;
}

bool isHeaderName(std::string_view folded) {
    return folded == "authorization" || folded == "proxyauthorization" || folded == "cookie" || folded == "setcookie";
}

// Words that start an Authorization value ("Bearer V"): the credential after them is part of it.
bool isAuthScheme(std::string_view word) {
    static constexpr std::string_view schemes[] = {"bearer", "basic", "digest", "token", "negotiate", "ntlm", "oauth", "mac"};
    for (std::string_view s : schemes) {
        if (s.size() != word.size()) continue;
        bool same = true;
        for (size_t i = 0; same && i < s.size(); ++i) same = lower(word[i]) == s[i];
        if (same) return true;
    }
    return false;
}

struct Key {
    enum class Look { None, Found, NeedMore } look = Look::None;
    bool secret = false;
    bool header = false;  // a bare header name before ':': its value runs to the end of the line
    int level = -1;       // the escape level of a quoted key; -1 for a bare word
};

// The key that ends at the end of `t` (blanks before the separator skipped). `whole` says `t`
// starts where the text starts; otherwise a key reaching its start is NeedMore.
Key keyBefore(std::string_view t, bool whole, char separator, std::string& scratch) {
    Key key;
    auto more = [&] {
        key.look = whole ? Key::Look::None : Key::Look::NeedMore;
        return key;
    };
    size_t k = t.size();
    while (k > 0) {
        const char c = t[k - 1];
        if (isBlank(c)) {
            --k;
        } else if (isEscapedBlankLetter(c) && k >= 2 && t[k - 2] == '\\') {
            k -= 1 + backslashesBefore(t, k - 1);
        } else {
            break;
        }
    }
    if (k == 0) return more();
    const char c = t[k - 1];
    std::string_view name;
    size_t escapeLetters = 0;  // a bare word's leading letters that may belong to an escape
    if (c == '"') {
        const size_t close = k - 1;
        const size_t run = backslashesBefore(t, close);
        if (run == close) return more();
        key.level = quoteLevel(run);
        const size_t nameEnd = close - std::min(run, escapeWidth(key.level));
        size_t pos = close - run;
        size_t open = 0;
        for (;;) {
            // Names are short: a plain loop back to the quote before.
            size_t q = pos;
            while (q > 0 && t[q - 1] != '"') --q;
            if (q == 0) return more();
            const size_t at = q - 1;
            const size_t r = backslashesBefore(t, at);
            if (r == at && !whole) return more();
            if (quoteLevel(r) <= key.level) {
                open = at;
                break;
            }
            pos = at - r;
        }
        name = t.substr(open + 1, nameEnd > open ? nameEnd - open - 1 : 0);
    } else if (isKeyChar(c)) {
        size_t s = k;
        while (s > 0 && isKeyChar(t[s - 1])) --s;
        if (s == 0 && !whole) return more();
        // A word right after a backslash may start with an escape's letter (\nCookie: a line
        // break, then the name) or be a name after a backslash (\\token): both are read.
        if (s > 0 && t[s - 1] == '\\') {
            const bool unicode = t[s] == 'u' && k - s >= 5 && hexDigit(t[s + 1]) >= 0 && hexDigit(t[s + 2]) >= 0 &&
                                 hexDigit(t[s + 3]) >= 0 && hexDigit(t[s + 4]) >= 0;
            escapeLetters = unicode ? 5 : 1;
        }
        name = t.substr(s, k - s);
    } else {
        return key;
    }
    key.look = Key::Look::Found;
    std::string_view folded = foldName(name, scratch);
    key.secret = holdsSecretWord(folded);
    bool header = isHeaderName(folded);
    if (escapeLetters) {
        folded = foldName(name.substr(escapeLetters), scratch);
        key.secret = key.secret || holdsSecretWord(folded);
        header = header || isHeaderName(folded);
    }
    key.header = key.secret && key.level < 0 && separator == ':' && header;
    return key;
}

// Whether the backslashes at i start an escaped quote or line break of the carrying text (at any
// level), which ends a value; other escapes (\u0001) belong to it.
bool endsAtEscape(std::string_view in, size_t i) {
    while (i < in.size() && in[i] == '\\') ++i;
    return i == in.size() || in[i] == '"' || isEscapedBlankLetter(in[i]);
}

// Where a bare value ends: blanks, NUL, quotes, the delimiters of JSON, queries and lists,
// and an escaped quote or line break of the carrying text.
bool endsBareValue(std::string_view in, size_t i) {
    const auto c = static_cast<unsigned char>(in[i]);
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\0') return true;
    switch (c) {
        case '"': case '<': case '>': case '`': case '&': case ',': case ';': case '}': case ']': case ')': return true;
        case '\\': return endsAtEscape(in, i);
        default: return false;
    }
}

bool keptBareValue(std::string_view v) { return v.empty() || v == "null" || v == "true" || v == "false" || v == kMask; }

struct Span {
    size_t begin = 0;  // what is replaced by ***
    size_t end = 0;
    size_t resume = 0;  // where the scan goes on
    bool replace = false;
};

// The value that starts at `j` (blanks skipped) after the separator of a secret key.
Span secretValue(std::string_view in, size_t j, const Key& key) {
    const size_t n = in.size();
    while (j < n) {
        if (isBlank(in[j])) {
            ++j;
            continue;
        }
        if (in[j] == '\\') {
            size_t r = 0;
            while (j + r < n && in[j + r] == '\\') ++r;
            if (j + r < n && isEscapedBlankLetter(in[j + r])) {
                j += r + 1;
                continue;
            }
        }
        break;
    }
    Span s{j, j, j, false};
    if (j >= n) return s;

    // A quoted text at some escape level: everything up to its closing quote.
    size_t run = 0;
    while (j + run < n && in[j + run] == '\\') ++run;
    if (j + run < n && in[j + run] == '"' && !key.header) {
        const int level = quoteLevel(run);
        const size_t from = j + run + 1;
        size_t end = n;
        for (size_t pos = from; pos < n;) {
            const void* q = std::memchr(in.data() + pos, '"', n - pos);
            if (!q) break;
            const size_t at = static_cast<size_t>(static_cast<const char*>(q) - in.data());
            const size_t r = backslashesBefore(in, at, from);
            const int l = quoteLevel(r);
            if (l <= level) {
                end = at - std::min(r, escapeWidth(l));
                break;
            }
            pos = at + 1;
        }
        const std::string_view v = in.substr(from, end - from);
        return {from, end, end, !v.empty() && v != kMask};
    }
    if (in[j] == '\'' && !key.header) {
        const size_t close = in.find('\'', j + 1);
        const size_t end = close == std::string_view::npos ? n : close;
        const std::string_view v = in.substr(j + 1, end - j - 1);
        return {j + 1, end, end, !v.empty() && v != kMask};
    }

    // An array or object: to its matching bracket, skipping the strings of its own level.
    if ((in[j] == '[' || in[j] == '{') && !key.header) {
        int level = key.level;
        bool inString = false;
        size_t depth = 0;
        size_t end = n;
        for (size_t pos = j; pos < n; ++pos) {
            const char c = in[pos];
            if (c == '"') {
                const size_t r = backslashesBefore(in, pos, j);
                const int l = quoteLevel(r);
                if (level < 0) level = l;
                if (l < level) {  // the string carrying this text ends
                    end = pos - std::min(r, escapeWidth(l));
                    break;
                }
                if (l == level) inString = !inString;
                continue;
            }
            if (inString) continue;
            if (c == '[' || c == '{') {
                ++depth;
            } else if ((c == ']' || c == '}') && --depth == 0) {
                end = pos + 1;
                break;
            }
        }
        // Text run on to the closing bracket belongs to the value too: a second pass would read
        // it as part of the bare value *** leaves.
        while (end < n && !endsBareValue(in, end)) ++end;
        return {j, end, end, true};
    }

    size_t e = j;
    if (key.header) {
        // A header's value is the rest of its line.
        while (e < n && in[e] != '\r' && in[e] != '\n' && in[e] != '"' && !(in[e] == '\\' && endsAtEscape(in, e))) ++e;
        while (e > j && (in[e - 1] == ' ' || in[e - 1] == '\t')) --e;
    } else {
        while (e < n && !endsBareValue(in, e)) ++e;
        if (e < n && in[e] == ' ' && isAuthScheme(in.substr(j, e - j))) {
            size_t c = e;
            while (c < n && in[c] == ' ') ++c;
            size_t ce = c;
            while (ce < n && !endsBareValue(in, ce)) ++ce;
            if (ce > c) e = ce;
        }
    }
    const std::string_view v = in.substr(j, e - j);
    return {j, e, e, !keptBareValue(v)};
}

bool validSeparator(std::string_view in, size_t p, char before) {
    const char next = p + 1 < in.size() ? in[p + 1] : '\0';
    if (in[p] == ':') {
        if (next == ':' || before == ':') return false;  // a scope, A::b
        return !(next == '/' && p + 2 < in.size() && in[p + 2] == '/');  // an address, scheme://
    }
    // A comparison or an arrow is no assignment.
    return next != '=' && next != '>' && before != '=' && before != '!' && before != '<' && before != '>';
}

// Whether the folded name of `raw` holds a secret word, remembered for the names a document
// repeats (the keys of its records): most keys are met many times and folded once.
class SecretNames {
public:
    SecretNames() { std::memset(length_, kNone, sizeof length_); }

    bool holds(std::string_view raw, std::string& scratch) {
        if (raw.size() > kLongest) return holdsSecretWord(foldName(raw, scratch));
        const unsigned first = raw.empty() ? 0 : static_cast<unsigned char>(raw.front());
        const unsigned last = raw.empty() ? 0 : static_cast<unsigned char>(raw.back());
        const size_t e = (raw.size() * 31 + first * 7 + last) % kEntries;
        if (length_[e] == raw.size() && std::memcmp(name_[e], raw.data(), raw.size()) == 0) return secret_[e];
        secret_[e] = holdsSecretWord(foldName(raw, scratch));
        length_[e] = static_cast<unsigned char>(raw.size());
        std::memcpy(name_[e], raw.data(), raw.size());
        return secret_[e];
    }

private:
    static constexpr size_t kLongest = 30;
    static constexpr size_t kEntries = 61;
    static constexpr unsigned char kNone = 0xff;  // longer than any name kept
    unsigned char length_[kEntries];
    bool secret_[kEntries] = {};
    char name_[kEntries][kLongest];
};

// The next ':' or '=' at or after a position, for positions that never go back; a block of
// bytes is looked at once, rather than one search a separator.
class Separators {
public:
    explicit Separators(std::string_view in) : in_(in) {}

    size_t next(size_t from) {
        while (from < in_.size()) {
            if (from >= end_) load(from);
            const uint32_t bits = bits_ & (~uint32_t{0} << (from - base_));
            if (bits) return base_ + static_cast<size_t>(__builtin_ctz(bits));
            from = end_;
        }
        return std::string_view::npos;
    }

private:
    void load(size_t from) {
        base_ = from;
        bits_ = 0;
#if defined(__SSE2__)
        if (in_.size() - from >= 16) {
            const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in_.data() + from));
            bits_ = static_cast<uint32_t>(_mm_movemask_epi8(
                _mm_or_si128(_mm_cmpeq_epi8(w, _mm_set1_epi8(':')), _mm_cmpeq_epi8(w, _mm_set1_epi8('=')))));
            end_ = from + 16;
            return;
        }
#endif
        end_ = std::min(in_.size(), from + 16);
        for (size_t k = from; k < end_; ++k)
            if (in_[k] == ':' || in_[k] == '=') bits_ |= uint32_t{1} << (k - from);
    }

    std::string_view in_;
    size_t base_ = 0;
    size_t end_ = 0;
    uint32_t bits_ = 0;
};

#if defined(__SSE2__)
// SecretNames for names of at most 15 bytes, held as the 16 bytes that end with them: the
// look-up is a few vector steps, without a loop over the name.
class ShortSecretNames {
public:
    ShortSecretNames() { std::memset(length_, kNone, sizeof length_); }

    // `window` ends with the name `raw`, of at most 15 bytes.
    bool holds(__m128i window, std::string_view raw, std::string& scratch) {
        alignas(16) static constexpr unsigned char kTail[32] = {0,    0,    0,    0,    0,    0,    0,    0,
                                                                0,    0,    0,    0,    0,    0,    0,    0,
                                                                0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
                                                                0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff};
        const __m128i name =
            _mm_and_si128(window, _mm_loadu_si128(reinterpret_cast<const __m128i*>(kTail + raw.size())));
        const auto lo = static_cast<uint64_t>(_mm_cvtsi128_si64(name));
        const auto hi = static_cast<uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(name, name)));
        const uint64_t mixed = (lo * 0x9e3779b97f4a7c15u) ^ (hi * 0xc2b2ae3d27d4eb4fu) ^ raw.size();
        const size_t e = static_cast<size_t>((mixed ^ (mixed >> 29)) * 0xff51afd7ed558ccdu >> 56);
        // Each name has two places, so that two names of one record that hash alike both stay.
        if (same(e, name, raw.size())) return secret_[e];
        if (same(e ^ 1, name, raw.size())) return secret_[e ^ 1];
        const size_t at = length_[e] == kNone ? e : e ^ 1;
        secret_[at] = holdsSecretWord(foldName(raw, scratch));
        length_[at] = static_cast<unsigned char>(raw.size());
        name_[at] = name;
        return secret_[at];
    }

private:
    bool same(size_t e, __m128i name, size_t length) const {
        return length_[e] == length && _mm_movemask_epi8(_mm_cmpeq_epi8(name_[e], name)) == 0xffff;
    }

    static constexpr size_t kEntries = 256;
    static constexpr unsigned char kNone = 0xff;  // longer than any name kept
    unsigned char length_[kEntries];
    bool secret_[kEntries];
    __m128i name_[kEntries];
};

// plainQuotedKey for a name of at most 15 bytes: the quote before it found among the 16 bytes
// before the closing one, all inside `in[copied, p)` and not at its start.
bool shortQuotedKey(std::string_view in, size_t copied, size_t p, ShortSecretNames& names, std::string& scratch,
                    Key& key) {
    if (p < copied + 18 || in[p - 1] != '"' || in[p - 2] == '\\') return false;
    const size_t from = p - 17;
    const __m128i window = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in.data() + from));
    const auto quotes = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(window, _mm_set1_epi8('"'))));
    if (quotes == 0) return false;
    const size_t a = from + static_cast<size_t>(31 - __builtin_clz(quotes));
    if (in[a - 1] == '\\') return false;
    key = {Key::Look::Found, names.holds(window, in.substr(a + 1, p - 2 - a), scratch), false, 0};
    return true;
}
#endif

// keyBefore for the common key, a plain JSON name right before the separator ("name":): a
// quote with no backslash before it, then a quote back with none before it either, inside
// `in[copied, p)` and not at its start. False where the key has any other shape.
bool plainQuotedKey(std::string_view in, size_t copied, size_t p, SecretNames& names, std::string& scratch,
                    Key& key) {
    if (p < copied + 3 || in[p - 1] != '"' || in[p - 2] == '\\') return false;
    size_t a = p - 2;
    while (a > copied && in[a] != '"') --a;
    if (a == copied || in[a] != '"' || in[a - 1] == '\\') return false;
    key = {Key::Look::Found, names.holds(in.substr(a + 1, p - 2 - a), scratch), false, 0};
    return true;
}

// Masks `in` into `out`, which starts empty; false when nothing is masked (`out` then holds
// nothing of use and the text stands as it is).
bool maskInto(std::string_view in, std::string& out) {
    const size_t n = in.size();
    bool replaced = false;
    std::string folded;
    SecretNames names;
#if defined(__SSE2__)
    ShortSecretNames shortNames;
#endif
    size_t copied = 0;  // in[0, copied) is in `out`, masked
    Separators separators(in);
    size_t i = 0;
    while (i < n) {
        const size_t p = separators.next(i);
        if (p == std::string_view::npos) break;
        i = p + 1;
        const char before = p > copied ? in[p - 1] : (p > 0 ? out.back() : '\0');
        if (!validSeparator(in, p, before)) continue;

        Key key;
#if defined(__SSE2__)
        const bool plain = shortQuotedKey(in, copied, p, shortNames, folded, key) ||
                           plainQuotedKey(in, copied, p, names, folded, key);
#else
        const bool plain = plainQuotedKey(in, copied, p, names, folded, key);
#endif
        if (!plain) key = keyBefore(in.substr(copied, p - copied), copied == 0, in[p], folded);
        if (key.look == Key::Look::NeedMore) {
            out.append(in.substr(copied, p - copied));
            copied = p;
            key = keyBefore(out, true, in[p], folded);
        }
        if (key.look != Key::Look::Found || !key.secret) continue;

        const Span v = secretValue(in, p + 1, key);
        if (v.replace) {
            if (out.empty()) out.reserve(n);
            out.append(in.substr(copied, v.begin - copied));
            out.append(kMask);
            copied = v.end;
            replaced = true;
        }
        i = std::max(v.resume, p + 1);
    }
    if (!replaced) return false;
    out.append(in.substr(copied));
    return true;
}

}  // namespace

std::string maskSecrets(std::string_view in) {
    std::string out;
    if (!maskInto(in, out)) return std::string(in);
    return out;
}

std::string maskSecrets(std::string&& in) {
    std::string out;
    if (!maskInto(in, out)) return std::move(in);
    return out;
}

// --- Printable text ---------------------------------------------------------------------------

namespace {

// The length of the valid UTF-8 character at s[i], or 0.
size_t utf8Length(std::string_view s, size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    size_t len;
    uint32_t min;
    uint32_t cp;
    if (b >= 0xc2 && b <= 0xdf) len = 2, min = 0x80, cp = b & 0x1f;
    else if (b >= 0xe0 && b <= 0xef) len = 3, min = 0x800, cp = b & 0x0f;
    else if (b >= 0xf0 && b <= 0xf4) len = 4, min = 0x10000, cp = b & 0x07;
    else return 0;
    if (i + len > s.size()) return 0;
    for (size_t k = 1; k < len; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xc0) != 0x80) return 0;
        cp = (cp << 6) | (c & 0x3f);
    }
    if (cp < min || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return 0;
    return len;
}

void appendHex(std::string& out, unsigned char b) {
    static constexpr char digits[] = "0123456789abcdef";
    out += "\\x";
    out += digits[b >> 4];
    out += digits[b & 15];
}

}  // namespace

std::string printable(std::string_view s, bool keepLineBreaks) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b >= 0x20 && b < 0x7f) {
            out += static_cast<char>(b);
            ++i;
        } else if (b == '\n') {
            out += keepLineBreaks ? "\n" : "\\n";
            ++i;
        } else if (b == '\r') {
            out += "\\r";
            ++i;
        } else if (b == '\t') {
            out += "\\t";
            ++i;
        } else if (b < 0x80) {
            appendHex(out, b);
            ++i;
        } else if (const size_t len = utf8Length(s, i); len == 0) {
            appendHex(out, b);
            ++i;
        } else if (len == 2 && b == 0xc2 && static_cast<unsigned char>(s[i + 1]) < 0xa0) {
            // C1 controls (U+0080..U+009F) act on terminals as ESC sequences do.
            appendHex(out, b);
            appendHex(out, static_cast<unsigned char>(s[i + 1]));
            i += 2;
        } else {
            out.append(s.substr(i, len));
            i += len;
        }
    }
    return out;
}

// --- Payloads ---------------------------------------------------------------------------------

std::string_view payloadHead(std::string_view text) {
    if (text.size() <= kPayloadBound) return text;
    size_t cut = kPayloadBound;
    // Not inside a UTF-8 character: back over continuation bytes to the lead byte.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xc0) == 0x80) --cut;
    return text.substr(0, cut);
}

std::string payloadTail(size_t size) { return "\u2026 (" + std::to_string(size) + " bytes)"; }

std::string tracedPayload(std::string_view text, bool masked) {
    if (text.size() <= kPayloadBound) return masked ? std::string(text) : maskSecrets(text);
    // The head of a masked text is masked; the head of an unmasked one is masked on its own,
    // which hides a secret cut short as well (an unterminated value is masked to the end).
    std::string_view head = payloadHead(text);
    return (masked ? std::string(head) : maskSecrets(head)) + payloadTail(text.size());
}

// --- Trace ------------------------------------------------------------------------------------

void Trace::add(std::string_view category, std::string_view text) { addMasked(category, maskSecrets(text)); }

void Trace::addMasked(std::string_view category, std::string_view maskedText) {
    std::string line = std::to_string(frameNow_ ? frameNow_() : 0);
    line += ' ';
    line += category;
    if (!maskedText.empty()) {
        line += ' ';
        line += printable(maskedText);
    }
    if (echo_) echo_(line);
    store(std::move(line));
}

void Trace::store(std::string line) {
    bytes_ += line.size();
    lines_.push_back(std::move(line));
    if (bounded_) forget();
}

void Trace::clear() {
    lines_.clear();
    first_ = 0;
    mark_ = 0;
    bytes_ = 0;
}

int64_t Trace::find(const Pattern& pattern, size_t from) const {
    for (size_t i = std::max(from, first_) - first_; i < lines_.size(); ++i)
        if (pattern.matches(lines_[i])) return static_cast<int64_t>(first_ + i);
    return -1;
}

void Trace::bound(size_t recent, size_t maxBytes) {
    bounded_ = true;
    recent_ = recent;
    maxBytes_ = maxBytes;
    forget();
}

void Trace::keepFrom(size_t mark) {
    mark_ = mark;
    if (bounded_) forget();
}

void Trace::forget() {
    // Lines before the mark but for the recent window go; past the byte bound the oldest go too
    // (the newest line always stays). Erasing from the front moves what stays, so it waits until
    // half the lines can go or the bytes are over the bound: a constant cost per line.
    const size_t keepFrom = mark_ > recent_ ? mark_ - recent_ : 0;
    size_t drop = keepFrom > first_ ? keepFrom - first_ : 0;
    if (bytes_ <= maxBytes_ && (drop == 0 || drop * 2 < lines_.size())) return;
    size_t left = bytes_;
    for (size_t k = 0; k < drop; ++k) left -= lines_[k].size();
    if (left > maxBytes_)
        while (left > maxBytes_ / 2 && drop + 1 < lines_.size()) left -= lines_[drop++].size();
    if (drop == 0) return;
    const size_t firstNew = first_ + drop;
    lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(drop));
    first_ = firstNew;
    bytes_ = left;
}

// --- Log --------------------------------------------------------------------------------------

void Log::keep(std::string line) {
    bytes_ += line.size();
    lines_.push_back(std::move(line));
    if (lines_.size() <= kRecentLines && bytes_ <= kRecentBytes) return;
    // Halve at once, so that erasing from the front costs a constant per line; the newest
    // line always stays.
    size_t drop = lines_.size() > kRecentLines ? lines_.size() - kRecentLines / 2 : 0;
    size_t left = bytes_;
    for (size_t k = 0; k < drop; ++k) left -= lines_[k].size();
    while (left > kRecentBytes / 2 && drop + 1 < lines_.size()) left -= lines_[drop++].size();
    lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(drop));
    bytes_ = left;
}

void Log::line(std::string_view text, bool toTrace) { maskedLine(rt::masked(text), toTrace); }

void Log::maskedLine(MaskedText text, bool toTrace) {
    std::string masked = std::move(text).str();
    if (stderr_) std::fprintf(stderr, "%s\n", printable(masked, true).c_str());
    if (toTrace) trace_.addMasked("log", tracedPayload(masked, true));
    keep(std::move(masked));
}

void Log::native(std::string_view extension, std::string_view text) {
    // lines_ holds only masked texts, and the kit sends its native log the line it just logged.
    const bool known = !lines_.empty() && lines_.back() == text;
    std::string own;
    if (!known) own = maskSecrets(text);
    const std::string_view masked = known ? text : std::string_view(own);
    std::string ext = maskSecrets(extension);
    if (nativeFile_) {
        *nativeFile_ << ext << ' ' << masked << '\n';
        nativeFile_->flush();
    }
    ext += ' ';
    ext += tracedPayload(masked, true);
    trace_.addMasked("nativelog", ext);
}

bool Log::openNativeLog(const std::filesystem::path& file) {
    auto f = std::make_unique<std::ofstream>(file, std::ios::out | std::ios::app);
    if (!*f) return false;
    nativeFile_ = std::move(f);
    return true;
}

}  // namespace rt
