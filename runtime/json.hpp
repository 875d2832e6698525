// JSON values, reader and writer.
//
// A Value is a handle: copying a Value that holds an array or an object shares the same
// underlying container (as script objects do), so a sub-object taken from a parsed document
// can be kept and outlives the document. Scalars are copied.
// Absent is kept apart from null: lookups return std::optional<Value>, nullopt meaning absent.
//
// Handles are counted atomically, so values may be handed to and freed on other threads; one
// container is not to be changed from two threads at once. Freeing, clone() and == recurse per
// nesting level (bounded by the reader's depth limit for parsed values). A container put inside
// itself makes a cycle that is never freed; the writer writes the repeat as null.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt::json {

enum class Kind { Null, Bool, Number, String, Array, Object };

class Value;
using Member = std::pair<std::string, Value>;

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
    const std::string& asString() const;

    // Arrays. size() is 0 for non-containers; at() out of range gives null.
    size_t size() const;
    Value at(size_t i) const;
    void push(Value v);                       // no-op unless an array
    const std::vector<Value>& items() const;  // empty for non-arrays

    // Objects, in document order. set() of an existing key replaces the value in place.
    bool has(std::string_view key) const;
    std::optional<Value> get(std::string_view key) const;  // nullopt: absent
    void set(std::string_view key, Value v);               // no-op unless an object
    bool erase(std::string_view key);
    const std::vector<Member>& members() const;            // empty for non-objects

    // Identity of containers: true when both handles share one array or object.
    bool sameAs(const Value& other) const;
    // Structural equality (numbers by value, objects by keys and values in any order).
    bool operator==(const Value& other) const;

    // A deep copy that shares nothing with this value.
    Value clone() const;

    // Implementation detail: the shared payload of a string, array or object, counted.
    struct Node {
        std::atomic<uint32_t> refs{1};
    };

private:
    friend struct Internals;
    bool counted() const { return kind_ >= Kind::String; }
    static void release(Kind kind, Node* node) noexcept;

    union Payload {
        double number;
        Node* node;  // String, Array or Object
    };
    Kind kind_ = Kind::Null;
    bool bool_ = false;
    Payload u_{0.0};
};

inline Value::Value(const Value& other) noexcept : kind_(other.kind_), bool_(other.bool_), u_(other.u_) {
    if (counted()) u_.node->refs.fetch_add(1, std::memory_order_relaxed);
}

inline Value::Value(Value&& other) noexcept : kind_(other.kind_), bool_(other.bool_), u_(other.u_) {
    other.kind_ = Kind::Null;
}

inline Value& Value::operator=(const Value& other) noexcept {
    if (other.counted()) other.u_.node->refs.fetch_add(1, std::memory_order_relaxed);
    if (counted()) release(kind_, u_.node);
    kind_ = other.kind_;
    bool_ = other.bool_;
    u_ = other.u_;
    return *this;
}

inline Value& Value::operator=(Value&& other) noexcept {
    if (this != &other) {
        if (counted()) release(kind_, u_.node);
        kind_ = other.kind_;
        bool_ = other.bool_;
        u_ = other.u_;
        other.kind_ = Kind::Null;
    }
    return *this;
}

inline Value::~Value() {
    if (counted()) release(kind_, u_.node);
}

struct ParseError {
    std::string message;
    size_t offset = 0;  // byte offset into the input where the fault was found
};

struct ParseResult {
    std::optional<Value> value;  // set on success
    ParseError error;            // meaningful when !value

    explicit operator bool() const { return value.has_value(); }
};

inline constexpr size_t kMaxDepth = 512;
inline constexpr size_t kMaxInputBytes = 64u * 1024u * 1024u;

// Strict RFC 8259 reading of any top-level value. A BOM, comments, trailing commas, NaN and
// trailing text are errors. Numbers become doubles; a literal that overflows becomes +/-infinity,
// one too small for a denormal becomes (signed) zero. A lone surrogate escape becomes U+FFFD.
// Invalid UTF-8 inside a string is an error at the offending byte. A repeated key keeps the last
// value at the first place. Input longer than maxBytes or nesting deeper than maxDepth is an error.
// The reader recurses once per nesting level, so maxDepth also bounds its stack use.
[[nodiscard]] ParseResult parse(std::string_view text, size_t maxDepth = kMaxDepth, size_t maxBytes = kMaxInputBytes);

// Compact writer. Numbers in the shortest round-trip form a script engine prints
// (1000000, 1e+21, 1e-7, 0.1; -0 as 0); non-finite numbers are written as null.
// Strings are written byte for byte apart from escapes (no UTF-8 check on output).
// A container met again inside itself (a cycle made through set/push) is written as null.
[[nodiscard]] std::string write(const Value& v);
std::string formatNumber(double d);
// Appends s as a quoted JSON string with control characters escaped.
void writeString(std::string& out, std::string_view s);

}  // namespace rt::json
