// JSON values: handles to shared containers, object members in document order.
#include "runtime/json.hpp"

#include "runtime/json_node.hpp"

#include <cmath>
#include <functional>
#include <mutex>

namespace rt::json {

namespace {

const std::string kEmptyString;
const std::vector<Value> kEmptyItems;
const std::vector<Member> kEmptyMembers;

size_t hashKey(std::string_view key) { return std::hash<std::string_view>{}(key); }

}  // namespace

// ---- Node pool ----

namespace pool {

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer build gives every node its own block, so that use after free is caught.
void* take(size_t cls) { return ::operator new((cls + 1) * kGrain); }
void give(void* p, size_t) { ::operator delete(p); }
#else
namespace {

struct Chunk {
    Chunk* next;
};

// Shared by all threads: lists handed back by threads that ended, and the slabs (kept so that
// every chunk stays reachable). Never destroyed, so frees during exit still have a home.
struct Shared {
    std::mutex mutex;
    Chunk* lists[kClasses] = {};
    std::vector<void*> slabs;
};

Shared& shared() {
    static Shared* s = new Shared;
    return *s;
}

// Trivially destructible, so it stays usable while statics are destroyed after the thread's
// own destructors have run.
struct Local {
    Chunk* lists[kClasses];
    bool retired;
};
constinit thread_local Local local = {};

// Hands the thread's chunks to the shared lists when the thread ends.
struct Retire {
    bool armed = false;
    ~Retire() {
        Shared& s = shared();
        std::lock_guard lock(s.mutex);
        for (size_t c = 0; c < kClasses; ++c) {
            while (Chunk* ch = local.lists[c]) {
                local.lists[c] = ch->next;
                ch->next = s.lists[c];
                s.lists[c] = ch;
            }
        }
        local.retired = true;
    }
};
thread_local Retire retire;

constexpr size_t kSlabBytes = 64 * 1024;

// Fills the thread's list of class cls from the shared list or a new slab.
void refill(size_t cls) {
    retire.armed = true;  // makes sure the thread's retire hook exists
    Shared& s = shared();
    std::lock_guard lock(s.mutex);
    if (s.lists[cls]) {
        local.lists[cls] = s.lists[cls];
        s.lists[cls] = nullptr;
        return;
    }
    const size_t size = (cls + 1) * kGrain;
    char* slab = static_cast<char*>(::operator new(kSlabBytes));
    s.slabs.push_back(slab);
    Chunk* head = nullptr;
    for (size_t off = kSlabBytes - kSlabBytes % size; off >= size; off -= size) {
        auto* ch = reinterpret_cast<Chunk*>(slab + off - size);
        ch->next = head;
        head = ch;
    }
    local.lists[cls] = head;
}

}  // namespace

void* take(size_t cls) {
    if (local.retired) {
        Shared& s = shared();
        {
            std::lock_guard lock(s.mutex);
            if (Chunk* ch = s.lists[cls]) {
                s.lists[cls] = ch->next;
                return ch;
            }
        }
        return ::operator new((cls + 1) * kGrain);  // rare: made during exit, never reused
    }
    if (!local.lists[cls]) refill(cls);
    Chunk* ch = local.lists[cls];
    local.lists[cls] = ch->next;
    return ch;
}

void give(void* p, size_t cls) {
    auto* ch = static_cast<Chunk*>(p);
    if (local.retired) {
        Shared& s = shared();
        std::lock_guard lock(s.mutex);
        ch->next = s.lists[cls];
        s.lists[cls] = ch;
        return;
    }
    if (!local.lists[cls]) retire.armed = true;  // chunks freed here must outlive the thread too
    ch->next = local.lists[cls];
    local.lists[cls] = ch;
}
#endif

}  // namespace pool

// ---- ObjectNode ----

ptrdiff_t ObjectNode::find(std::string_view key) const {
    if (slots.empty()) {
        for (size_t i = 0; i < members.size(); ++i) {
            const std::string& k = members[i].first;
            if (k.size() == key.size() && std::char_traits<char>::compare(k.data(), key.data(), key.size()) == 0)
                return static_cast<ptrdiff_t>(i);
        }
        return -1;
    }
    const size_t mask = slots.size() - 1;
    for (size_t s = hashKey(key) & mask;; s = (s + 1) & mask) {
        const uint32_t slot = slots[s];
        if (slot == 0) return -1;
        if (members[slot - 1].first == key) return static_cast<ptrdiff_t>(slot - 1);
    }
}

void ObjectNode::indexLast() {
    const size_t n = members.size();
    if (n < kIndexThreshold) return;
    if (slots.empty() || n * 2 > slots.size()) {
        rebuildIndex();
        return;
    }
    const size_t mask = slots.size() - 1;
    size_t s = hashKey(members.back().first) & mask;
    while (slots[s] != 0) s = (s + 1) & mask;
    slots[s] = static_cast<uint32_t>(n);
}

void ObjectNode::rebuildIndex() {
    slots.clear();
    const size_t n = members.size();
    if (n < kIndexThreshold) {
        slots.shrink_to_fit();
        return;
    }
    size_t cap = 64;
    while (cap < n * 4) cap *= 2;
    slots.assign(cap, 0);
    const size_t mask = cap - 1;
    for (size_t i = 0; i < n; ++i) {
        size_t s = hashKey(members[i].first) & mask;
        while (slots[s] != 0) s = (s + 1) & mask;
        slots[s] = static_cast<uint32_t>(i + 1);
    }
}

void ObjectNode::set(std::string_view key, Value&& v) {
    const ptrdiff_t at = find(key);
    if (at >= 0) {
        members[static_cast<size_t>(at)].second = std::move(v);
        return;
    }
    members.emplace_back(std::string(key), std::move(v));
    indexLast();
}

void ObjectNode::set(std::string&& key, Value&& v) {
    const ptrdiff_t at = find(key);
    if (at >= 0) {
        members[static_cast<size_t>(at)].second = std::move(v);
        return;
    }
    members.emplace_back(std::move(key), std::move(v));
    indexLast();
}

void ObjectNode::adopt(std::vector<Member>::iterator first, std::vector<Member>::iterator last) {
    const size_t n = static_cast<size_t>(last - first);
    members.reserve(members.size() + n);
    if (members.empty() && n < kIndexThreshold) {
        // Small objects: move all in at once unless a key repeats.
        bool repeated = false;
        for (auto i = first; i != last && !repeated; ++i)
            for (auto j = first; j != i; ++j)
                if (j->first.size() == i->first.size() && j->first == i->first) {
                    repeated = true;
                    break;
                }
        if (!repeated) {
            members.assign(std::make_move_iterator(first), std::make_move_iterator(last));
            return;
        }
    }
    for (auto i = first; i != last; ++i) set(std::move(i->first), std::move(i->second));
}

bool ObjectNode::erase(std::string_view key) {
    const ptrdiff_t at = find(key);
    if (at < 0) return false;
    members.erase(members.begin() + at);
    if (!slots.empty()) rebuildIndex();
    return true;
}

// ---- Value ----

Value::Value() = default;
Value::Value(std::nullptr_t) {}
Value::Value(bool b) : kind_(Kind::Bool), bool_(b) {}
Value::Value(double d) : kind_(Kind::Number), u_{d} {}
Value::Value(int v) : kind_(Kind::Number), u_{static_cast<double>(v)} {}
Value::Value(int64_t v) : kind_(Kind::Number), u_{static_cast<double>(v)} {}
Value::Value(std::string s) : kind_(Kind::String) { u_.node = makeNode<StringNode>(std::move(s)); }

// The last holder frees without an atomic write: no one else can add a reference then.
void Value::release(Kind kind, Node* node) noexcept {
    if (node->refs.load(std::memory_order_acquire) != 1 && node->refs.fetch_sub(1, std::memory_order_acq_rel) != 1)
        return;
    switch (kind) {
        case Kind::String: freeNode(static_cast<StringNode*>(node)); break;
        case Kind::Array: freeNode(static_cast<ArrayNode*>(node)); break;
        case Kind::Object: freeNode(static_cast<ObjectNode*>(node)); break;
        default: break;
    }
}
Value::Value(std::string_view s) : Value(std::string(s)) {}
// A null pointer is taken as null rather than handed to std::string.
Value::Value(const char* s) {
    if (s) *this = Value(std::string(s));
}

Value Value::array() { return Internals::make(Kind::Array, makeNode<ArrayNode>()); }
Value Value::object() { return Internals::make(Kind::Object, makeNode<ObjectNode>()); }

Kind Value::kind() const { return kind_; }
bool Value::isNull() const { return kind_ == Kind::Null; }
bool Value::isBool() const { return kind_ == Kind::Bool; }
bool Value::isNumber() const { return kind_ == Kind::Number; }
bool Value::isString() const { return kind_ == Kind::String; }
bool Value::isArray() const { return kind_ == Kind::Array; }
bool Value::isObject() const { return kind_ == Kind::Object; }

bool Value::asBool() const { return kind_ == Kind::Bool && bool_; }
double Value::asNumber() const { return kind_ == Kind::Number ? u_.number : 0.0; }
const std::string& Value::asString() const {
    return kind_ == Kind::String ? Internals::str(*this).s : kEmptyString;
}

size_t Value::size() const {
    if (kind_ == Kind::Array) return Internals::arr(*this).items.size();
    if (kind_ == Kind::Object) return Internals::obj(*this).members.size();
    return 0;
}

Value Value::at(size_t i) const {
    if (kind_ != Kind::Array) return Value();
    const auto& items = Internals::arr(*this).items;
    return i < items.size() ? items[i] : Value();
}

void Value::push(Value v) {
    if (kind_ == Kind::Array) Internals::arr(*this).items.push_back(std::move(v));
}

const std::vector<Value>& Value::items() const {
    return kind_ == Kind::Array ? Internals::arr(*this).items : kEmptyItems;
}

bool Value::has(std::string_view key) const {
    return kind_ == Kind::Object && Internals::obj(*this).find(key) >= 0;
}

std::optional<Value> Value::get(std::string_view key) const {
    if (kind_ != Kind::Object) return std::nullopt;
    const ObjectNode& o = Internals::obj(*this);
    const ptrdiff_t at = o.find(key);
    if (at < 0) return std::nullopt;
    return o.members[static_cast<size_t>(at)].second;
}

void Value::set(std::string_view key, Value v) {
    if (kind_ == Kind::Object) Internals::obj(*this).set(key, std::move(v));
}

bool Value::erase(std::string_view key) {
    return kind_ == Kind::Object && Internals::obj(*this).erase(key);
}

const std::vector<Member>& Value::members() const {
    return kind_ == Kind::Object ? Internals::obj(*this).members : kEmptyMembers;
}

bool Value::sameAs(const Value& other) const {
    return (kind_ == Kind::Array || kind_ == Kind::Object) && kind_ == other.kind_ && u_.node == other.u_.node;
}

bool Value::operator==(const Value& other) const {
    if (kind_ != other.kind_) return false;
    switch (kind_) {
        case Kind::Null: return true;
        case Kind::Bool: return bool_ == other.bool_;
        case Kind::Number: return u_.number == other.u_.number;
        case Kind::String: return asString() == other.asString();
        case Kind::Array: return items() == other.items();
        case Kind::Object: {
            const ObjectNode& a = Internals::obj(*this);
            const ObjectNode& b = Internals::obj(other);
            if (a.members.size() != b.members.size()) return false;
            for (const Member& m : a.members) {
                const ptrdiff_t at = b.find(m.first);
                if (at < 0 || !(b.members[static_cast<size_t>(at)].second == m.second)) return false;
            }
            return true;
        }
    }
    return false;
}

Value Value::clone() const {
    switch (kind_) {
        case Kind::Array: {
            Value out = array();
            auto& items = Internals::arr(out).items;
            const auto& src = Internals::arr(*this).items;
            items.reserve(src.size());
            for (const Value& v : src) items.push_back(v.clone());
            return out;
        }
        case Kind::Object: {
            Value out = object();
            ObjectNode& node = Internals::obj(out);
            const ObjectNode& src = Internals::obj(*this);
            node.members.reserve(src.members.size());
            for (const Member& m : src.members) node.members.emplace_back(m.first, m.second.clone());
            node.slots = src.slots;  // same keys at the same places
            return out;
        }
        case Kind::String: return Value(asString());
        default: return *this;
    }
}

}  // namespace rt::json
