// JSON values, reader and writer.
//
// A Value is a handle: copying a Value that holds an array or an object shares the same
// underlying container (as script objects do), so a sub-object taken from a parsed document
// can be kept and outlives the document. Scalars are copied.
// Absent is kept apart from null: lookups return std::optional<Value>, nullopt meaning absent.
//
// Memory: a parsed document's containers, members, keys and strings live in one arena, a few
// large blocks freed together. A handle to any part of it keeps the whole arena alive, so a
// small sub-value kept from a big document keeps the document's memory. A value made on its own
// (Value::object(), a string) has a small arena of its own. Keys and texts are views into an
// arena: they stay valid while a handle to their container or string is held. Bytes of keys
// erased and of storage outgrown stay in the arena until it is freed.
//
// Handles are counted atomically per arena, so values may be handed to and freed on other
// threads; one container is not to be changed from two threads at once. clone() and == recurse
// per nesting level (bounded by the reader's depth limit for parsed values). A container put
// inside itself or its own document costs nothing. A container put into a document whose values
// it holds (directly or through other arenas) joins its arena to the document's, so that the two
// are freed together; that is not to happen while another thread copies or frees handles into
// either. The writer writes a container met again inside itself as null.
#pragma once

#include <atomic>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt::json {

enum class Kind { Null, Bool, Number, String, Array, Object };

// A key or a string's bytes, viewed where its value lives; it turns into a std::string where
// one is asked for, so that callers that keep or join texts read as with owned strings.
class Text : public std::string_view {
public:
    constexpr Text() = default;
    constexpr Text(std::string_view s) : std::string_view(s) {}
    constexpr Text(const char* s, size_t n) : std::string_view(s, n) {}
    operator std::string() const { return std::string(data(), size()); }
    std::string str() const { return std::string(data(), size()); }

    friend std::string operator+(std::string a, Text b) { return std::move(a.append(b)); }
    friend std::string operator+(const char* a, Text b) { return std::string(a).append(b); }
    friend std::string operator+(Text a, std::string_view b) { return a.str().append(b); }
    friend std::string operator+(Text a, const char* b) { return a.str().append(b); }
};

// The key of an object's member: a pointer to bytes its object's arena holds, their length in
// the four bytes before them. It reads as a std::string_view and turns into a std::string
// where one is asked for.
class Key {
public:
    constexpr Key() = default;
    std::string_view view() const {
        if (!p_) return {};
        uint32_t n;
        std::memcpy(&n, p_ - sizeof n, sizeof n);
        return {p_, n};
    }
    operator std::string_view() const { return view(); }
    operator std::string() const { return std::string(view()); }
    std::string str() const { return std::string(view()); }
    const char* data() const { return p_; }
    size_t size() const { return view().size(); }
    bool empty() const { return size() == 0; }
    const char* begin() const { return p_; }
    const char* end() const { return p_ + size(); }
    size_t find(char c, size_t from = 0) const { return view().find(c, from); }
    size_t find(std::string_view s, size_t from = 0) const { return view().find(s, from); }

    friend bool operator==(Key a, Key b) { return a.view() == b.view(); }
    friend bool operator==(Key a, std::string_view b) { return a.view() == b; }
    friend auto operator<=>(Key a, Key b) { return a.view() <=> b.view(); }
    friend auto operator<=>(Key a, std::string_view b) { return a.view() <=> b; }
    friend std::string operator+(std::string a, Key b) { return std::move(a.append(b.view())); }
    friend std::string operator+(const char* a, Key b) { return std::string(a).append(b.view()); }
    friend std::string operator+(Key a, std::string_view b) { return a.str().append(b); }
    friend std::string operator+(Key a, const char* b) { return a.str().append(b); }
    friend std::ostream& operator<<(std::ostream& o, Key k);

private:
    friend struct Internals;
    explicit Key(const char* p) : p_(p) {}
    const char* p_ = nullptr;
};

class Value;
using Member = std::pair<Key, Value>;

class Value {
public:
    Value();  // null
    Value(std::nullptr_t);
    Value(bool b);
    Value(double d);
    Value(int v);
    Value(int64_t v);
    Value(std::string s);
    Value(std::string_view s);
    Value(const char* s);  // a null pointer gives null

    Value(const Value& other) noexcept;
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other) noexcept;
    Value& operator=(Value&& other) noexcept;
    ~Value();

    static Value array();   // a new empty array
    static Value object();  // a new empty object

    Kind kind() const;
    bool isNull() const;
    bool isBool() const;
    bool isNumber() const;
    bool isString() const;
    bool isArray() const;
    bool isObject() const;

    // Typed reads; a read of the wrong kind returns the neutral value (false, 0, "", empty).
    bool asBool() const;
    double asNumber() const;
    Text asString() const;  // valid while this value is held

    // Arrays. size() is 0 for non-containers; at() out of range gives null.
    size_t size() const;
    Value at(size_t i) const;
    void push(Value v);                       // no-op unless an array
    std::span<const Value> items() const;  // empty for non-arrays; valid until the array changes

    // Objects, in document order. set() of an existing key replaces the value in place.
    bool has(std::string_view key) const;
    std::optional<Value> get(std::string_view key) const;  // nullopt: absent
    void set(std::string_view key, Value v);               // no-op unless an object
    bool erase(std::string_view key);
    std::span<const Member> members() const;               // empty for non-objects; valid until it changes

    // Identity of containers: true when both handles share one array or object.
    bool sameAs(const Value& other) const;
    // Structural equality (numbers by value, objects by keys and values in any order).
    bool operator==(const Value& other) const;

    // A deep copy that shares nothing with this value.
    Value clone() const;

    // Implementation detail: the arena a document lives in, counted by the handles into it.
    struct Arena {
        std::atomic<uint32_t> refs{1};
        // Set when the arena has joined another's group: that one then holds the count for both.
        Arena* group = nullptr;
        Arena* root() { return group ? group : this; }
    };
    // Every string, array and object payload starts with the arena that holds it.
    struct Node {
        Arena* owner;
    };

private:
    friend struct Internals;
    bool counted() const { return kind_ >= Kind::String; }
    static void release(Arena* arena) noexcept;

    union Payload {
        double number;
        bool boolean;
        Node* node;  // String, Array or Object
    };
    Kind kind_ = Kind::Null;
    uint32_t length_ = 0;  // bytes of a string
    Payload u_{0.0};
};

inline Value::Value(const Value& other) noexcept
    : kind_(other.kind_), length_(other.length_), u_(other.u_) {
    if (counted()) u_.node->owner->root()->refs.fetch_add(1, std::memory_order_relaxed);
}

inline Value::Value(Value&& other) noexcept
    : kind_(other.kind_), length_(other.length_), u_(other.u_) {
    other.kind_ = Kind::Null;
}

inline Value& Value::operator=(const Value& other) noexcept {
    if (other.counted()) other.u_.node->owner->root()->refs.fetch_add(1, std::memory_order_relaxed);
    if (counted()) release(u_.node->owner);
    kind_ = other.kind_;
    length_ = other.length_;
    u_ = other.u_;
    return *this;
}

inline Value& Value::operator=(Value&& other) noexcept {
    if (this != &other) {
        if (counted()) release(u_.node->owner);
        kind_ = other.kind_;
            length_ = other.length_;
        u_ = other.u_;
        other.kind_ = Kind::Null;
    }
    return *this;
}

inline Value::~Value() {
    if (counted()) release(u_.node->owner);
}

struct ParseError {
    std::string message;
    size_t offset = 0;  // byte offset into the input where the fault was found
};

struct ParseResult {
    std::optional<Value> value;  // set on success
    ParseError error;            // meaningful when !value
    // Where a key repeats in an object, the path of its first repeat in the text: the keys and
    // array positions from the top, as in symbols.hero.children[2].name.
    std::optional<std::string> repeatedKey;

    explicit operator bool() const { return value.has_value(); }
};

inline constexpr size_t kMaxDepth = 512;
inline constexpr size_t kMaxInputBytes = 64u * 1024u * 1024u;

// Strict RFC 8259 reading of any top-level value. A BOM, comments, trailing commas, NaN and
// trailing text are errors. Numbers become doubles; a literal that overflows becomes +/-infinity,
// one too small for a denormal becomes (signed) zero. A lone surrogate escape becomes U+FFFD.
// Invalid UTF-8 inside a string is an error at the offending byte. A repeated key keeps the last
// value at the first place (see ParseResult::repeatedKey). Input longer than maxBytes or nesting
// deeper than maxDepth is an error. The reader does not recurse; clone(), == and the writer do,
// once per nesting level, so maxDepth also bounds their stack use on parsed values.
[[nodiscard]] ParseResult parse(std::string_view text, size_t maxDepth = kMaxDepth, size_t maxBytes = kMaxInputBytes);

// Compact writer. Numbers in the shortest round-trip form a script engine prints
// (1000000, 1e+21, 1e-7, 0.1; -0 as 0); non-finite numbers are written as null.
// Strings are written byte for byte apart from escapes (no UTF-8 check on output).
// A container met again inside itself (a cycle made through set/push) is written as null.
[[nodiscard]] std::string write(const Value& v);
// Appends the text write(v) gives to out, for callers that write many values into one text.
void writeTo(std::string& out, const Value& v);
std::string formatNumber(double d);
// Bytes held by the arena of v's document (0 for scalars): what a parsed document costs.
size_t arenaBytes(const Value& v);
// Appends s as a quoted JSON string with control characters escaped.
void writeString(std::string& out, std::string_view s);

}  // namespace rt::json
