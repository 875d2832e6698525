// Payloads behind json::Value handles and the arena they live in; shared by the value, reader
// and writer sources only.
#pragma once

#include "runtime/json.hpp"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <string_view>
#include <utility>
#include <vector>

namespace rt::json {

// A document's memory: a bump allocator over a few blocks, freed together when the last handle
// into it goes. The first block starts with the arena itself.
struct DocArena : Value::Arena {
    struct Block {
        Block* next;
        size_t size;  // with the header and the slack
    };

    // Bytes every block keeps past its end, so that a short text's node can be read, and
    // written, a block at a time.
    static constexpr size_t kSlack = 16;

    // A new arena whose first block holds `bytes` after the arena; later blocks take at least
    // growBytes, doubling each time when `doubling`.
    static DocArena* create(size_t bytes, size_t growBytes, bool doubling);

    void* take(size_t n) {
        n = (n + 7) & ~size_t{7};
        if (static_cast<size_t>(end - cur) < n) return grow(n);
        void* p = cur;
        cur += n;
        return p;
    }
    // Gives back the tail of the latest allocation (it ended up shorter than asked).
    void shrinkLast(void* p, size_t asked, size_t used) {
        if (static_cast<char*>(p) + ((asked + 7) & ~size_t{7}) == cur) cur = static_cast<char*>(p) + ((used + 7) & ~size_t{7});
    }
    // Allocation once handles to the document are out: another thread may change another
    // container of the same document.
    void* takeShared(size_t n) {
        while (busy.test_and_set(std::memory_order_acquire)) {
        }
        void* p = take(n);
        busy.clear(std::memory_order_release);
        return p;
    }
    // Records that container c (an array or an object) holds a value of another arena, to be
    // let go with this one.
    void listForeign(Value::Node* c, Kind k);

    void destroy() noexcept;

    char* cur;
    char* end;
    Block* blocks = nullptr;  // blocks after the first
    size_t allocated = 0;     // bytes of all blocks
    size_t firstBytes = 0;    // of the first block, which starts with the arena
    size_t growBytes;
    bool doubling;
    std::atomic_flag busy = ATOMIC_FLAG_INIT;
    std::vector<std::pair<Value::Node*, Kind>>* foreign = nullptr;
    std::vector<DocArena*>* joined = nullptr;  // of a group's root: the arenas that joined it
    const Value::Node* top = nullptr;          // a parsed document's outermost container

    DocArena* root() { return static_cast<DocArena*>(Value::Arena::root()); }
    // Calls fn with every counted value the arena's listed containers hold.
    template <class Fn>
    void eachListed(Fn&& fn) const;
    // Calls fn with each arena of the group of this root.
    template <class Fn>
    void eachOfGroup(Fn&& fn) {
        fn(this);
        if (joined)
            for (DocArena* a : *joined) fn(a);
    }

private:
    void freeBlocks() noexcept;
    void* grow(size_t n);
};

// A string's bytes with their length before them; keys point at the bytes of one of these, so a
// key and a string of the same text may share it.
struct StringNode : Value::Node {
    uint32_t length;
    char* bytes() { return reinterpret_cast<char*>(&length + 1); }
    const char* bytes() const { return reinterpret_cast<const char*>(&length + 1); }

    static constexpr size_t sizeFor(size_t n) { return sizeof(Value::Node) + sizeof(uint32_t) + n; }
    // A node of s in arena a.
    static StringNode* make(DocArena* a, std::string_view s) {
        auto* n = static_cast<StringNode*>(a->take(sizeFor(s.size())));
        n->owner = a;
        n->length = static_cast<uint32_t>(s.size());
        std::memcpy(n->bytes(), s.data(), s.size());
        return n;
    }
};

struct ArrayNode : Value::Node {
    Value* items;
    uint32_t size;
    uint32_t cap : 31;
    uint32_t listed : 1;  // in the arena's list of containers holding foreign values
};

// Members stay in document order. Small objects are searched linearly; from kIndexThreshold
// members on, an open-addressing table of member positions (1-based, 0 empty; slots[0] is the
// mask) keeps lookups constant time.
struct ObjectNode : Value::Node {
    static constexpr size_t kIndexThreshold = 16;

    Member* members;
    uint32_t* slots;  // nullptr below the threshold
    uint32_t size;
    uint32_t cap : 31;
    uint32_t listed : 1;

    ptrdiff_t find(std::string_view key) const;
    void buildIndex();  // from the members, in the node's arena
};

// The one-letter escapes: each byte and the letter that writes it after a backslash.
inline constexpr std::pair<char, char> kShortEscapes[] = {{'"', '"'},  {'\\', '\\'}, {'\b', 'b'}, {'\f', 'f'},
                                                          {'\n', 'n'}, {'\r', 'r'},   {'\t', 't'}};

// The powers of ten a double holds exactly: the reader's and the writer's exact conversions.
inline constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Hash of a key, over all of its bytes; the reader's duplicate check and the index share it.
inline uint64_t keyHash(const char* p, size_t n) {
    constexpr uint64_t kMul = 0x9E3779B97F4A7C15u;
    uint64_t h = n * kMul;
    auto load8 = [](const char* q) {
        uint64_t w;
        std::memcpy(&w, q, 8);
        return w;
    };
    if (n >= 8) {
        const char* last = p + n - 8;
        for (; p < last; p += 8) h = (h ^ load8(p)) * kMul, h ^= h >> 29;
        h = (h ^ load8(last)) * kMul;
    } else if (n >= 4) {
        uint32_t a, b;
        std::memcpy(&a, p, 4);
        std::memcpy(&b, p + n - 4, 4);
        h = (h ^ (uint64_t{a} << 32 | b)) * kMul;
    } else if (n > 0) {
        const auto c = [&](size_t i) { return static_cast<uint64_t>(static_cast<unsigned char>(p[i])); };
        h = (h ^ (c(0) << 16 | c(n / 2) << 8 | c(n - 1))) * kMul;
    }
    // A product's high bits hold all of its input, its low bits only the input's low bits; the
    // index takes the low bits, so the high ones are folded down and mixed again. Without it,
    // keys that differ only in their last bytes ("item-1000", "item-1001") share slots.
    h ^= h >> 32;
    h *= kMul;
    return h ^ (h >> 29);
}
inline uint64_t keyHash(std::string_view k) { return keyHash(k.data(), k.size()); }

struct Internals {
    static Kind kind(const Value& v) { return v.kind_; }
    static bool boolean(const Value& v) { return v.u_.boolean; }
    static double num(const Value& v) { return v.u_.number; }
    static Value::Node* node(const Value& v) { return v.u_.node; }
    static bool counted(const Value& v) { return v.counted(); }
    static DocArena* owner(const Value& v) { return static_cast<DocArena*>(v.u_.node->owner); }
    static DocArena* group(const Value& v) { return owner(v)->root(); }
    static std::string_view str(const Value& v) {
        return {static_cast<const StringNode*>(v.u_.node)->bytes(), v.length_};
    }
    static Key key(const StringNode* n) { return Key(n->bytes()); }
    static void setString(Value& v, StringNode* n) { setNode(v, Kind::String, n, n->length); }
    static ArrayNode& arr(const Value& v) { return *static_cast<ArrayNode*>(v.u_.node); }
    static ObjectNode& obj(const Value& v) { return *static_cast<ObjectNode*>(v.u_.node); }

    // Raw values: the bits of a handle without a reference of their own. They stand in slots of
    // containers of their own arena, or take over a reference someone gave up.
    static void setNumber(Value& v, double d) {
        v.kind_ = Kind::Number;
        v.u_.number = d;
    }
    static void setBool(Value& v, bool b) {
        v.kind_ = Kind::Bool;
        v.u_.number = 0.0;
        v.u_.boolean = b;
    }
    static void setNode(Value& v, Kind k, Value::Node* n, uint32_t length = 0) {
        v.kind_ = k;
        v.length_ = length;
        v.u_.node = n;
    }
    // The reader writes values as two words: the kind with a string's length, then the payload.
    static constexpr void checkLayout() {
        static_assert(sizeof(Kind) == 4 && offsetof(Value, kind_) == 0 && offsetof(Value, length_) == 4 &&
                      offsetof(Value, u_) == 8 && sizeof(Value) == 16);
    }
    // Gives up the reference v holds, leaving v null.
    static void forget(Value& v) { v.kind_ = Kind::Null; }
    static void release(DocArena* a) { Value::release(a); }
};

// Values in a fresh slot: moves the bits over without running any constructor's counting.
inline void copyBits(Value* dst, const Value* src, size_t n) {
    std::memcpy(static_cast<void*>(dst), static_cast<const void*>(src), n * sizeof(Value));
}
inline void copyBits(Member* dst, const Member* src, size_t n) {
    std::memcpy(static_cast<void*>(dst), static_cast<const void*>(src), n * sizeof(Member));
}

template <class Fn>
void DocArena::eachListed(Fn&& fn) const {
    if (!foreign) return;
    for (const auto& [node, kind] : *foreign) {
        if (kind == Kind::Array) {
            const auto* a = static_cast<const ArrayNode*>(node);
            for (uint32_t i = 0; i < a->size; ++i)
                if (Internals::counted(a->items[i])) fn(a->items[i]);
        } else {
            const auto* o = static_cast<const ObjectNode*>(node);
            for (uint32_t i = 0; i < o->size; ++i)
                if (Internals::counted(o->members[i].second)) fn(o->members[i].second);
        }
    }
}

}  // namespace rt::json
