#include "runtime/log.hpp"

#include <cstdio>

namespace rt {

namespace {

bool isAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isWordChar(char c) { return isAlpha(c) || isDigit(c) || c == '_' || c == '-' || c == '.'; }

char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool secretName(std::string_view word) {
    std::string w;
    w.reserve(word.size());
    for (char c : word) w.push_back(lower(c));
    return w.find("token") != std::string::npos || w.find("password") != std::string::npos ||
           w.find("secret") != std::string::npos;
}

// Where an address (or a bare value) ends in running text.
bool endsAddress(char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == ' ' || c == '"' || c == '\'' || c == '<' || c == '>' ||
           c == '\\' || c == '`' || c == 0x7f;
}

bool endsBareValue(char c) {
    return endsAddress(c) || c == '&' || c == ',' || c == ';' || c == '}' || c == ']' || c == ')';
}

// scheme://host/path?QUERY -> scheme://host/path?***
std::string maskQueries(std::string_view in) {
    std::string out;
    out.reserve(in.size());
    size_t i = 0;
    while (i < in.size()) {
        size_t p = in.find("://", i);
        if (p == std::string_view::npos) break;
        size_t s = p;
        while (s > i && (isAlpha(in[s - 1]) || isDigit(in[s - 1]) || in[s - 1] == '+' || in[s - 1] == '-' ||
                         in[s - 1] == '.'))
            --s;
        while (s < p && !isAlpha(in[s])) ++s;  // a scheme starts with a letter
        size_t j = p + 3;
        if (s == p) {
            out.append(in.substr(i, j - i));
            i = j;
            continue;
        }
        while (j < in.size() && !endsAddress(in[j]) && in[j] != '?') ++j;
        if (j < in.size() && in[j] == '?') {
            size_t q = j + 1;
            size_t e = q;
            while (e < in.size() && !endsAddress(in[e]) && in[e] != '#') ++e;
            out.append(in.substr(i, q - i));
            if (e > q) out.append("***");
            i = e;
        } else {
            out.append(in.substr(i, j - i));
            i = j;
        }
    }
    out.append(in.substr(i));
    return out;
}

bool keepsBareValue(std::string_view v) {
    return v == "null" || v == "true" || v == "false" || v == "***" || v.front() == '{' || v.front() == '[';
}

// Values of secret keys: "key":"v", \"key\":\"v\", "key":123, key=v, key: v.
std::string maskKeys(std::string_view in) {
    std::string out;
    out.reserve(in.size());
    size_t copied = 0;
    size_t i = 0;
    const size_t n = in.size();
    while (i < n) {
        if (!isWordChar(in[i])) {
            ++i;
            continue;
        }
        size_t s = i;
        while (i < n && isWordChar(in[i])) ++i;
        size_t e = i;
        if (!secretName(in.substr(s, e - s))) continue;

        // A quoted key ("key" or \"key\") is passed with its closing quote; otherwise the word
        // stands bare (key=value, also inside a quoted text).
        size_t j = e;
        bool quoted = s > 0 && in[s - 1] == '"';
        bool escaped = quoted && s > 1 && in[s - 2] == '\\';
        if (escaped && in.substr(j, 2) == "\\\"") j += 2;
        else if (quoted && !escaped && j < n && in[j] == '"') j += 1;
        while (j < n && (in[j] == ' ' || in[j] == '\t')) ++j;
        if (j >= n || (in[j] != ':' && in[j] != '=')) continue;
        if (in[j] == ':' && in.substr(j, 3) == "://") continue;
        ++j;
        while (j < n && (in[j] == ' ' || in[j] == '\t')) ++j;
        if (j >= n) continue;

        size_t vs, ve, resume;
        if (in.substr(j, 2) == "\\\"") {
            vs = j + 2;
            size_t close = in.find("\\\"", vs);
            ve = close == std::string_view::npos ? n : close;
            resume = ve;
        } else if (in[j] == '"') {
            vs = j + 1;
            ve = vs;
            while (ve < n && in[ve] != '"') ve += (in[ve] == '\\' && ve + 1 < n) ? 2 : 1;
            if (ve > n) ve = n;
            resume = ve;
        } else {
            vs = j;
            ve = j;
            while (ve < n && !endsBareValue(in[ve])) ++ve;
            if (ve == vs || keepsBareValue(in.substr(vs, ve - vs))) {
                i = ve;
                continue;
            }
            resume = ve;
        }
        if (ve > vs && in.substr(vs, ve - vs) != "***") {
            out.append(in.substr(copied, vs - copied));
            out.append("***");
            copied = ve;
        }
        i = resume;
    }
    out.append(in.substr(copied));
    return out;
}

}  // namespace

std::string maskSecrets(std::string_view text) { return maskKeys(maskQueries(text)); }

void Trace::add(std::string_view category, std::string_view text) {
    std::string raw = std::to_string(frameNow_ ? frameNow_() : 0);
    raw += ' ';
    raw += category;
    if (!text.empty()) {
        raw += ' ';
        raw += text;
    }
    std::string masked = maskSecrets(raw);
    std::string line;
    line.reserve(masked.size());
    for (char c : masked) {
        if (c == '\n') line += "\\n";
        else if (c == '\r') line += "\\r";
        else line += c;
    }
    if (file_) {
        *file_ << line << '\n';
        file_->flush();
    }
    if (echo_) echo_(line);
    lines_.push_back(std::move(line));
}

bool Trace::openFile(const std::filesystem::path& file) {
    auto f = std::make_unique<std::ofstream>(file, std::ios::out | std::ios::trunc);
    if (!*f) return false;
    file_ = std::move(f);
    return true;
}

int64_t Trace::find(const std::regex& pattern, size_t from) const {
    for (size_t i = from; i < lines_.size(); ++i)
        if (std::regex_search(lines_[i], pattern)) return static_cast<int64_t>(i);
    return -1;
}

void Log::line(std::string_view text, bool toTrace) {
    std::string masked = maskSecrets(text);
    if (stderr_) std::fprintf(stderr, "%s\n", masked.c_str());
    if (toTrace) trace_.add("log", masked);
    lines_.push_back(std::move(masked));
}

void Log::native(std::string_view extension, std::string_view text) {
    std::string masked = maskSecrets(text);
    std::string ext = maskSecrets(extension);
    if (nativeFile_) {
        *nativeFile_ << ext << ' ' << masked << '\n';
        nativeFile_->flush();
    }
    trace_.add("nativelog", ext + " " + masked);
}

bool Log::openNativeLog(const std::filesystem::path& file) {
    auto f = std::make_unique<std::ofstream>(file, std::ios::out | std::ios::app);
    if (!*f) return false;
    nativeFile_ = std::move(f);
    return true;
}

bool AddressOpener::open(std::string_view address) {
    if (address.empty()) {
        log_.line("open refused: empty address");
        return false;
    }
    opened_.emplace_back(address);
    trace_.add("open", address);
    // The trace already carries the fact; the debug output gets it too, without a second trace line.
    log_.line("open " + std::string(address), false);
    return true;
}

}  // namespace rt
