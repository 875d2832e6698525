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

// Node blocks (control block and payload in one) come from per-thread free lists of fixed-size
// chunks: a document is tens of thousands of small nodes made and freed together, which the
// general allocator handles far more slowly. Chunks are reused, never returned to the system.
namespace pool {
inline constexpr size_t kGrain = 16;
inline constexpr size_t kClasses = 8;  // chunks of 16 .. 128 bytes
void* take(size_t cls);
void give(void* p, size_t cls);
}  // namespace pool

template <class T>
struct PoolAllocator {
    using value_type = T;
    static constexpr size_t kClass = (sizeof(T) + pool::kGrain - 1) / pool::kGrain - 1;
    static constexpr bool kPooled = kClass < pool::kClasses && alignof(T) <= pool::kGrain;

    PoolAllocator() = default;
    template <class U>
    PoolAllocator(const PoolAllocator<U>&) {}

    T* allocate(size_t n) {
        if (kPooled && n == 1) return static_cast<T*>(pool::take(kClass));
        return static_cast<T*>(::operator new(n * sizeof(T)));
    }
    void deallocate(T* p, size_t n) {
        if (kPooled && n == 1) pool::give(p, kClass);
        else ::operator delete(p);
    }
    template <class U>
    bool operator==(const PoolAllocator<U>&) const { return true; }
};

template <class T, class... Args>
std::shared_ptr<T> makeNode(Args&&... args) {
    return std::allocate_shared<T>(PoolAllocator<T>{}, std::forward<Args>(args)...);
}

// No virtual destructor: every node is made by make_shared of its own type, whose control
// block destroys the right type.
struct Value::Node {};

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
    void indexLast();     // records members.back() in the index
    void rebuildIndex();
};

struct Internals {
    static Value make(Kind k, std::shared_ptr<Value::Node> node) {
        Value v;
        v.kind_ = k;
        v.node_ = std::move(node);
        return v;
    }
    static Value number(double d) {
        Value v;
        v.kind_ = Kind::Number;
        v.number_ = d;
        return v;
    }
    static const StringNode& str(const Value& v) { return *static_cast<const StringNode*>(v.node_.get()); }
    static ArrayNode& arr(const Value& v) { return *static_cast<ArrayNode*>(v.node_.get()); }
    static ObjectNode& obj(const Value& v) { return *static_cast<ObjectNode*>(v.node_.get()); }
    static Kind kind(const Value& v) { return v.kind_; }
    static bool boolean(const Value& v) { return v.bool_; }
    static double num(const Value& v) { return v.number_; }
    static const Value::Node* node(const Value& v) { return v.node_.get(); }
};

}  // namespace rt::json
