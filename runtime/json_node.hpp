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
