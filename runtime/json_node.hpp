// Payloads behind json::Value handles; shared by the value, reader and writer sources only.
#pragma once

#include "runtime/json.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt::json {

// Nodes come from per-thread free lists of fixed-size
// chunks: a document is tens of thousands of small nodes made and freed together, which the
// general allocator handles far more slowly. Chunks are reused, never returned to the system.
namespace pool {
inline constexpr size_t kGrain = 16;
inline constexpr size_t kClasses = 8;  // chunks of 16 .. 128 bytes
void* take(size_t cls);
void give(void* p, size_t cls);
}  // namespace pool

// Makes a node of type T with one reference, in a pool chunk of its size.
template <class T>
constexpr size_t poolClass() {
    static_assert(alignof(T) <= pool::kGrain);
    constexpr size_t cls = (sizeof(T) + pool::kGrain - 1) / pool::kGrain - 1;
    static_assert(cls < pool::kClasses);
    return cls;
}

template <class T, class... Args>
T* makeNode(Args&&... args) {
    return new (pool::take(poolClass<T>())) T(std::forward<Args>(args)...);
}

template <class T>
void freeNode(T* node) {
    node->~T();
    pool::give(node, poolClass<T>());
}

struct StringNode : Value::Node {
    explicit StringNode(std::string v) : s(std::move(v)) {}
    std::string s;
};

struct ArrayNode : Value::Node {
    std::vector<Value> items;
};

// Members stay in a vector in document order. Small objects are searched linearly; from
// kIndexThreshold members on, an open-addressing table of member positions (1-based, 0 empty)
// keeps lookups constant time.
struct ObjectNode : Value::Node {
    static constexpr size_t kIndexThreshold = 16;

    std::vector<Member> members;
    std::vector<uint32_t> slots;

    ptrdiff_t find(std::string_view key) const;
    void set(std::string_view key, Value&& v);
    void set(std::string&& key, Value&& v);
    bool erase(std::string_view key);
    // Moves the members in, a repeated key keeping its first place with the last value.
    void adopt(std::vector<Member>::iterator first, std::vector<Member>::iterator last);
    void indexLast();     // records members.back() in the index
    void rebuildIndex();
};

struct Internals {
    // Takes over the node's one reference.
    static Value make(Kind k, Value::Node* node) {
        Value v;
        v.kind_ = k;
        v.u_.node = node;
        return v;
    }
    static Value number(double d) {
        Value v;
        v.kind_ = Kind::Number;
        v.u_.number = d;
        return v;
    }
    static const StringNode& str(const Value& v) { return *static_cast<const StringNode*>(v.u_.node); }
    static ArrayNode& arr(const Value& v) { return *static_cast<ArrayNode*>(v.u_.node); }
    static ObjectNode& obj(const Value& v) { return *static_cast<ObjectNode*>(v.u_.node); }
    static Kind kind(const Value& v) { return v.kind_; }
    static bool boolean(const Value& v) { return v.bool_; }
    static double num(const Value& v) { return v.u_.number; }
    static const Value::Node* node(const Value& v) { return v.u_.node; }
};

}  // namespace rt::json
