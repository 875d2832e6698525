// JSON values: handles into arenas, object members in document order.
#include "runtime/json.hpp"

#include "runtime/json_node.hpp"

#include <algorithm>
#include <ostream>
#include <stdexcept>

namespace rt::json {

static_assert(sizeof(Value) == 16 && sizeof(Member) == 24, "a document costs its nodes' bytes");

// ---- DocArena ----

namespace {

constexpr size_t kHeader = (sizeof(DocArena) + 15) & ~size_t{15};
constexpr size_t kMaxGrow = size_t{1} << 20;

// Blocks of freed documents kept for the next documents of the same thread: a document read
// again and again (a record each frame, the same catalogue) then costs the system allocator
// nothing, nor the page faults of memory it gave back to the system in between. Bounded, and
// given back when the thread ends; trivially destructible, so that a document freed after
// that (a static one, at exit) still finds it, closed.
struct KeptBlocks {
    static constexpr size_t kMost = 16;
    static constexpr size_t kMostBytes = size_t{8} << 20;
    void* mem[kMost];
    size_t size[kMost];
    size_t count;
    size_t bytes;
    bool closed;
};
thread_local constinit KeptBlocks kept{};

struct KeptRelease {
    bool armed = false;
    ~KeptRelease() {
        for (size_t i = 0; i < kept.count; ++i) ::operator delete(kept.mem[i]);
        kept.count = kept.bytes = 0;
        kept.closed = true;
    }
};
thread_local KeptRelease keptRelease;

// A block of at least `need` bytes: a kept one of up to a quarter more, else a new one. `size`
// is what it holds.
void* takeBlock(size_t need, size_t& size) {
    size_t best = kept.count;
    for (size_t i = 0; i < kept.count; ++i)
        if (kept.size[i] >= need && kept.size[i] - need <= need / 4 && (best == kept.count || kept.size[i] < kept.size[best]))
            best = i;
    if (best == kept.count) {
        size = need;
        return ::operator new(need);
    }
    void* mem = kept.mem[best];
    size = kept.size[best];
    kept.bytes -= size;
    --kept.count;
    kept.mem[best] = kept.mem[kept.count];
    kept.size[best] = kept.size[kept.count];
    return mem;
}

void giveBlock(void* mem, size_t size) noexcept {
    if (!kept.closed && kept.count < KeptBlocks::kMost && kept.bytes + size <= KeptBlocks::kMostBytes) {
        keptRelease.armed = true;  // built on first use: it gives the kept blocks back when the thread ends
        kept.mem[kept.count] = mem;
        kept.size[kept.count] = size;
        ++kept.count;
        kept.bytes += size;
        return;
    }
    ::operator delete(mem);
}

}  // namespace

DocArena* DocArena::create(size_t bytes, size_t grow, bool doubling) {
    const size_t total = kHeader + ((bytes + 7) & ~size_t{7});
    size_t size;
    char* mem = static_cast<char*>(takeBlock(total + kSlack, size));
    auto* a = new (mem) DocArena;
    a->cur = mem + kHeader;
    a->end = mem + size - kSlack;
    a->firstBytes = size;
    a->allocated = size;
    a->growBytes = std::max<size_t>(grow, 64);
    a->doubling = doubling;
    return a;
}

void* DocArena::grow(size_t n) {
    size_t size;
    if (n > growBytes / 2) {
        // A piece of its own: the current block keeps its room for what follows.
        auto* b = static_cast<Block*>(takeBlock(sizeof(Block) + n + kSlack, size));
        *b = {blocks, size};
        blocks = b;
        allocated += size;
        return b + 1;
    }
    auto* b = static_cast<Block*>(takeBlock(growBytes + kSlack, size));
    *b = {blocks, size};
    blocks = b;
    allocated += size;
    if (doubling) growBytes = std::min(growBytes * 2, kMaxGrow);
    cur = reinterpret_cast<char*>(b + 1) + n;
    end = reinterpret_cast<char*>(b) + size - kSlack;
    return b + 1;
}

void DocArena::listForeign(Value::Node* c, Kind k) {
    while (busy.test_and_set(std::memory_order_acquire)) {
    }
    if (!foreign) foreign = new std::vector<std::pair<Value::Node*, Kind>>;
    foreign->emplace_back(c, k);
    busy.clear(std::memory_order_release);
}

// A group goes whole: first what its arenas hold of other groups, then their blocks.
void DocArena::destroy() noexcept {
    eachOfGroup([this](DocArena* a) {
        a->eachListed([this](const Value& v) {
            if (Internals::group(v) != this) Internals::release(Internals::owner(v));
        });
    });
    if (joined) {
        for (DocArena* a : *joined) a->freeBlocks();
        delete joined;
    }
    freeBlocks();
}

void DocArena::freeBlocks() noexcept {
    delete foreign;
    for (Block* b = blocks; b;) {
        Block* next = b->next;
        giveBlock(b, b->size);
        b = next;
    }
    const size_t first = firstBytes;
    this->~DocArena();
    giveBlock(this, first);
}

// The last holder frees without an atomic write: no one else can add a reference then.
void Value::release(Arena* arena) noexcept {
    arena = arena->root();
    if (arena->refs.load(std::memory_order_acquire) != 1 && arena->refs.fetch_sub(1, std::memory_order_acq_rel) != 1)
        return;
    static_cast<DocArena*>(arena)->destroy();
}

std::ostream& operator<<(std::ostream& o, Key k) { return o << k.view(); }

size_t arenaBytes(const Value& v) { return Internals::counted(v) ? Internals::owner(v)->allocated : 0; }

namespace {

DocArena* home(const Value::Node& n) { return static_cast<DocArena*>(n.owner); }

// Whether group `from` holds, itself or through other groups, a value of group `to`; the groups
// on the way that do are gathered in `ring`. Groups never hold each other round (a ring is
// joined as it would form), so each group's answer is kept in `known`.
bool reaches(DocArena* from, DocArena* to, std::vector<std::pair<DocArena*, bool>>& known,
             std::vector<DocArena*>& ring) {
    for (const auto& [g, answer] : known)
        if (g == from) return answer;
    const size_t at = known.size();
    known.emplace_back(from, false);
    bool found = false;
    from->eachOfGroup([&](DocArena* a) {
        a->eachListed([&](const Value& v) {
            DocArena* g = Internals::group(v);
            if (g == from) return;
            if (g == to) found = true;
            else if (reaches(g, to, known, ring)) found = true;
        });
    });
    known[at].second = found;
    if (found) ring.push_back(from);
    return found;
}

// Joins group o to group h (both roots): the counts of o's handles move to h, and counted
// references between the two become the group's own.
void join(DocArena* o, DocArena* h) {
    uint32_t inner = 0;
    const auto countInto = [&inner](DocArena* from, DocArena* to) {
        from->eachOfGroup([&](DocArena* a) {
            a->eachListed([&](const Value& v) { inner += Internals::group(v) == to; });
        });
    };
    countInto(o, h);
    countInto(h, o);
    h->refs.fetch_add(o->refs.load(std::memory_order_acquire) - inner, std::memory_order_acq_rel);
    if (!h->joined) h->joined = new std::vector<DocArena*>;
    o->eachOfGroup([h](DocArena* a) {
        a->group = h;
        h->joined->push_back(a);
    });
    delete o->joined;
    o->joined = nullptr;
}

// Puts v into a slot of container c, taking over v's reference: a value of c's own group keeps
// none (the group holds itself), one of another group keeps its reference until it leaves.
template <class N>
void place(N& c, Kind k, Value& slot, Value&& v) {
    if (Internals::counted(v)) {
        DocArena* h = home(c)->root();
        DocArena* o = Internals::group(v);
        if (Internals::kind(v) == Kind::String && o != h) {
            // A string of another group is copied in: texts never change, and the copy keeps no
            // other document alive.
            const Value from = std::move(v);
            DocArena* a = home(c);
            while (a->busy.test_and_set(std::memory_order_acquire)) {
            }
            StringNode* n = StringNode::make(a, Internals::str(from));
            a->busy.clear(std::memory_order_release);
            new (&slot) Value();
            Internals::setString(slot, n);
            return;
        }
        if (o != h) {
            // A container that holds values of this group, itself or through others, would
            // make a ring of arenas that hold each other: the groups of the ring become one.
            std::vector<std::pair<DocArena*, bool>> known;
            std::vector<DocArena*> ring;
            if (reaches(o, h, known, ring)) {
                for (DocArena* g : ring) join(g, h);
                o = h;
            }
        }
        if (o == h) {
            // The caller holds c, so this never takes the count to zero.
            h->refs.fetch_sub(1, std::memory_order_relaxed);
        } else if (!c.listed) {
            home(c)->listForeign(&c, k);
            c.listed = 1;
        }
    }
    copyBits(&slot, &v, 1);
    Internals::forget(v);
}

// Lets go of what a slot holds before it is overwritten or dropped.
void drop(const Value::Node& c, const Value& slot) {
    if (Internals::counted(slot) && Internals::group(slot) != home(c)->root()) Internals::release(Internals::owner(slot));
}

// A container, string or scalar copied into arena a, sharing nothing.
void cloneInto(DocArena* a, const Value& src, Value& dst) {
    switch (Internals::kind(src)) {
        case Kind::String: {
            Internals::setString(dst, StringNode::make(a, Internals::str(src)));
            return;
        }
        case Kind::Array: {
            const ArrayNode& from = Internals::arr(src);
            auto* n = new (a->take(sizeof(ArrayNode))) ArrayNode{{a}, nullptr, from.size, from.size, 0};
            n->items = static_cast<Value*>(a->take(sizeof(Value) * from.size));
            for (uint32_t i = 0; i < from.size; ++i) cloneInto(a, from.items[i], *new (&n->items[i]) Value());
            Internals::setNode(dst, Kind::Array, n);
            return;
        }
        case Kind::Object: {
            const ObjectNode& from = Internals::obj(src);
            auto* n = new (a->take(sizeof(ObjectNode))) ObjectNode{{a}, nullptr, nullptr, from.size, from.size, 0};
            n->members = static_cast<Member*>(a->take(sizeof(Member) * from.size));
            for (uint32_t i = 0; i < from.size; ++i) {
                const Member& m = from.members[i];
                Member* to = new (&n->members[i]) Member(Internals::key(StringNode::make(a, m.first)), Value());
                cloneInto(a, m.second, to->second);
            }
            n->buildIndex();
            Internals::setNode(dst, Kind::Object, n);
            return;
        }
        default: copyBits(&dst, &src, 1); return;
    }
}

template <class T>
T* grown(DocArena* a, T* old, uint32_t size, uint32_t& newCap, uint32_t cap) {
    newCap = std::max<uint32_t>(4, cap * 2);
    T* p = static_cast<T*>(a->takeShared(sizeof(T) * newCap));
    if (size) copyBits(p, old, size);
    return p;
}

}  // namespace

// ---- ObjectNode ----

ptrdiff_t ObjectNode::find(std::string_view key) const {
    if (!slots) {
        for (uint32_t i = 0; i < size; ++i) {
            const std::string_view k = members[i].first;
            if (k.size() == key.size() && std::memcmp(k.data(), key.data(), key.size()) == 0)
                return static_cast<ptrdiff_t>(i);
        }
        return -1;
    }
    const uint32_t mask = slots[0];
    for (uint64_t s = keyHash(key) & mask;; s = (s + 1) & mask) {
        const uint32_t slot = slots[1 + s];
        if (slot == 0) return -1;
        if (members[slot - 1].first == key) return static_cast<ptrdiff_t>(slot - 1);
    }
}

void ObjectNode::buildIndex() {
    if (size < kIndexThreshold) {
        slots = nullptr;
        return;
    }
    uint32_t cap = 64;
    while (cap < size * 4) cap *= 2;
    slots = static_cast<uint32_t*>(home(*this)->takeShared(sizeof(uint32_t) * (cap + 1)));
    std::memset(slots, 0, sizeof(uint32_t) * (cap + 1));
    slots[0] = cap - 1;
    for (uint32_t i = 0; i < size; ++i) {
        uint64_t s = keyHash(members[i].first) & slots[0];
        while (slots[1 + s] != 0) s = (s + 1) & slots[0];
        slots[1 + s] = i + 1;
    }
}

// ---- Value ----

Value::Value() = default;
Value::Value(std::nullptr_t) {}
Value::Value(bool b) : kind_(Kind::Bool) { u_.boolean = b; }
Value::Value(double d) : kind_(Kind::Number), u_{d} {}
Value::Value(int v) : kind_(Kind::Number), u_{static_cast<double>(v)} {}
Value::Value(int64_t v) : kind_(Kind::Number), u_{static_cast<double>(v)} {}
Value::Value(std::string s) : Value(std::string_view(s)) {}
Value::Value(std::string_view s) {
    if (s.size() > UINT32_MAX) throw std::length_error("JSON string longer than 4 GB");
    DocArena* a = DocArena::create(StringNode::sizeFor(s.size()), 64, false);
    Internals::setString(*this, StringNode::make(a, s));
}
// A null pointer is taken as null rather than handed to std::string.
Value::Value(const char* s) {
    if (s) *this = Value(std::string_view(s));
}

Value Value::array() {
    constexpr uint32_t kFirst = 4;
    DocArena* a = DocArena::create(sizeof(ArrayNode) + kFirst * sizeof(Value), 256, true);
    auto* n = new (a->take(sizeof(ArrayNode))) ArrayNode{{a}, nullptr, 0, kFirst, 0};
    n->items = static_cast<Value*>(a->take(kFirst * sizeof(Value)));
    Value v;
    Internals::setNode(v, Kind::Array, n);
    return v;
}

Value Value::object() {
    constexpr uint32_t kFirst = 4;
    DocArena* a = DocArena::create(sizeof(ObjectNode) + kFirst * sizeof(Member) + 64, 512, true);
    auto* n = new (a->take(sizeof(ObjectNode))) ObjectNode{{a}, nullptr, nullptr, 0, kFirst, 0};
    n->members = static_cast<Member*>(a->take(kFirst * sizeof(Member)));
    Value v;
    Internals::setNode(v, Kind::Object, n);
    return v;
}

Kind Value::kind() const { return kind_; }
bool Value::isNull() const { return kind_ == Kind::Null; }
bool Value::isBool() const { return kind_ == Kind::Bool; }
bool Value::isNumber() const { return kind_ == Kind::Number; }
bool Value::isString() const { return kind_ == Kind::String; }
bool Value::isArray() const { return kind_ == Kind::Array; }
bool Value::isObject() const { return kind_ == Kind::Object; }

bool Value::asBool() const { return kind_ == Kind::Bool && u_.boolean; }
double Value::asNumber() const { return kind_ == Kind::Number ? u_.number : 0.0; }
Text Value::asString() const { return kind_ == Kind::String ? Text(Internals::str(*this)) : Text(); }

size_t Value::size() const {
    if (kind_ == Kind::Array) return Internals::arr(*this).size;
    if (kind_ == Kind::Object) return Internals::obj(*this).size;
    return 0;
}

Value Value::at(size_t i) const {
    if (kind_ != Kind::Array) return Value();
    const ArrayNode& a = Internals::arr(*this);
    return i < a.size ? a.items[i] : Value();
}

void Value::push(Value v) {
    if (kind_ != Kind::Array) return;
    ArrayNode& a = Internals::arr(*this);
    if (a.size == a.cap) {
        uint32_t cap;
        a.items = grown(home(a), a.items, a.size, cap, a.cap);
        a.cap = cap;
    }
    place(a, Kind::Array, *new (&a.items[a.size]) Value(), std::move(v));
    ++a.size;
}

std::span<const Value> Value::items() const {
    if (kind_ != Kind::Array) return {};
    const ArrayNode& a = Internals::arr(*this);
    return {a.items, a.size};
}

bool Value::has(std::string_view key) const {
    return kind_ == Kind::Object && Internals::obj(*this).find(key) >= 0;
}

std::optional<Value> Value::get(std::string_view key) const {
    if (kind_ != Kind::Object) return std::nullopt;
    const ObjectNode& o = Internals::obj(*this);
    const ptrdiff_t at = o.find(key);
    if (at < 0) return std::nullopt;
    return o.members[at].second;
}

void Value::set(std::string_view key, Value v) {
    if (kind_ != Kind::Object) return;
    ObjectNode& o = Internals::obj(*this);
    const ptrdiff_t at = o.find(key);
    if (at >= 0) {
        Value& slot = o.members[at].second;
        drop(o, slot);
        place(o, Kind::Object, slot, std::move(v));
        return;
    }
    DocArena* a = home(o);
    if (o.size == o.cap) {
        uint32_t cap;
        o.members = grown(a, o.members, o.size, cap, o.cap);
        o.cap = cap;
    }
    StringNode* k;
    {
        // The key's node is made under the arena's lock, as takeShared does.
        while (a->busy.test_and_set(std::memory_order_acquire)) {
        }
        k = StringNode::make(a, key);
        a->busy.clear(std::memory_order_release);
    }
    Member* m = new (&o.members[o.size]) Member(Internals::key(k), Value());
    place(o, Kind::Object, m->second, std::move(v));
    ++o.size;
    if (o.slots && o.size * 2 <= o.slots[0] + 1) {
        const uint32_t mask = o.slots[0];
        uint64_t s = keyHash(m->first) & mask;
        while (o.slots[1 + s] != 0) s = (s + 1) & mask;
        o.slots[1 + s] = o.size;
    } else if (o.size >= ObjectNode::kIndexThreshold) {
        o.buildIndex();
    }
}

bool Value::erase(std::string_view key) {
    if (kind_ != Kind::Object) return false;
    ObjectNode& o = Internals::obj(*this);
    const ptrdiff_t at = o.find(key);
    if (at < 0) return false;
    drop(o, o.members[at].second);
    const auto i = static_cast<uint32_t>(at);
    std::memmove(static_cast<void*>(o.members + i), static_cast<const void*>(o.members + i + 1),
                 sizeof(Member) * (o.size - i - 1));
    --o.size;
    if (o.slots) o.buildIndex();
    return true;
}

std::span<const Member> Value::members() const {
    if (kind_ != Kind::Object) return {};
    const ObjectNode& o = Internals::obj(*this);
    return {o.members, o.size};
}

bool Value::sameAs(const Value& other) const {
    return (kind_ == Kind::Array || kind_ == Kind::Object) && kind_ == other.kind_ && u_.node == other.u_.node;
}

bool Value::operator==(const Value& other) const {
    if (kind_ != other.kind_) return false;
    switch (kind_) {
        case Kind::Null: return true;
        case Kind::Bool: return u_.boolean == other.u_.boolean;
        case Kind::Number: return u_.number == other.u_.number;
        case Kind::String: return asString() == other.asString();
        case Kind::Array: return std::ranges::equal(items(), other.items());
        case Kind::Object: {
            const ObjectNode& a = Internals::obj(*this);
            const ObjectNode& b = Internals::obj(other);
            if (a.size != b.size) return false;
            for (const Member& m : members()) {
                const ptrdiff_t at = b.find(m.first);
                if (at < 0 || !(b.members[at].second == m.second)) return false;
            }
            return true;
        }
    }
    return false;
}

Value Value::clone() const {
    if (!counted()) return *this;
    DocArena* a = DocArena::create(4096, 4096, true);
    Value out;
    cloneInto(a, *this, out);
    return out;  // holds the arena's first reference
}

}  // namespace rt::json
