// The one reading contract of kit records: a record declares a table of its fields (name, JSON
// key, kind and member), and one generic reader and one generic writer serve every record.
// Notifications use the same tables and kinds for their payloads.
#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "runtime/json.hpp"
#include "sdk/nativeextensions/sdk/data/Conversions.hpp"
#include "sdk/nativeextensions/sdk/helpers/utils/JSONHelper.hpp"

namespace sdk::data {

// A looked-up member: nullptr when absent, a JSON null when null. It points into the source,
// which outlives the read.
using Member = const rt::json::Value*;

inline bool isPresent(Member m) { return m && !m->isNull(); }

template <class Owner>
struct Field {
    const char* name;  // the field's name
    const char* key;   // its JSON key; nullptr: the whole source
    size_t keyLength;
    void (*read)(Owner&, Member);
    rt::json::Value (*write)(const Owner&);
    void (*writeText)(std::string&, const Owner&);  // the same value appended as JSON text
    void (*preset)(Owner&);  // run on every present source before reading, or nullptr
};

template <class Owner>
using FieldTable = std::vector<Field<Owner>>;

template <class R>
[[nodiscard]] R readRecord(const std::optional<std::string>& jsonString, const std::optional<rt::json::Value>& jsonObject);
template <class R>
[[nodiscard]] R readRecordFrom(Member source);
template <class R>
[[nodiscard]] rt::json::Value toJSONValue(const R& record);
// Appends the text rt::json::write(toJSONValue(record)) gives, without building the value: the
// kit logs whole inventories, and a megabyte of records is cheaper written straight to text.
template <class R>
void appendJSONText(std::string& out, const R& record);

// The elements of a list value as the kit reads lists: an array's in order, an object's member
// values; nothing for any other value.
template <class Fn>
void forEachElement(const rt::json::Value& v, Fn&& fn) {
    if (v.isArray()) {
        for (const auto& e : v.items()) fn(e);
    } else if (v.isObject()) {
        for (const auto& m : v.members()) fn(m.second);
    }
}

// Field kinds: the C++ type a field holds, its default, how a member is read into it and how it
// is written back. A member that is absent or null leaves the default unless a kind says otherwise.
namespace kinds {

// An integer as JSON text: its digits, as rt::json::formatNumber writes every 32-bit integer.
inline void appendInt(std::string& out, int32_t v) {
    char digits[12];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, v).ptr);
}

// A list field as JSON text: null when absent, else its elements between brackets.
template <class E, class Fn>
void appendArrayText(std::string& out, const std::optional<std::vector<E>>& f, Fn&& element) {
    if (!f) {
        out += "null";
        return;
    }
    out += '[';
    for (size_t i = 0; i < f->size(); ++i) {
        if (i) out += ',';
        element(out, (*f)[i]);
    }
    out += ']';
}

struct Int {
    using type = int32_t;
    static type initial() { return 0; }
    static void read(type& f, Member m, std::string_view) {
        if (isPresent(m)) f = toInt(*m);
    }
    static rt::json::Value write(const type& f) { return rt::json::Value(f); }
    static void text(std::string& out, const type& f) { appendInt(out, f); }
};

struct Bool {
    using type = bool;
    static type initial() { return false; }
    static void read(type& f, Member m, std::string_view) {
        if (isPresent(m)) f = toBool(*m);
    }
    static rt::json::Value write(const type& f) { return rt::json::Value(f); }
    static void text(std::string& out, const type& f) { out += f ? "true" : "false"; }
};

// A flag that must be given plainly: see toConsent.
struct Consent : Bool {
    static void read(type& f, Member m, std::string_view) {
        if (isPresent(m)) f = toConsent(*m);
    }
};

// Real of a record: absent and null both leave not-a-number.
struct Real {
    using type = double;
    static type initial() { return std::numeric_limits<double>::quiet_NaN(); }
    static void read(type& f, Member m, std::string_view) {
        if (isPresent(m)) f = toReal(*m);
    }
    static rt::json::Value write(const type& f) { return rt::json::Value(f); }
    static void text(std::string& out, const type& f) { out += rt::json::formatNumber(f); }
};

// Real of a notification payload: absent leaves not-a-number, null gives 0.
struct PayloadReal : Real {
    static void read(type& f, Member m, std::string_view) {
        if (m) f = m->isNull() ? 0.0 : toReal(*m);
    }
};

struct Text {
    using type = std::optional<std::string>;
    static type initial() { return std::nullopt; }
    static void read(type& f, Member m, std::string_view) {
        if (isPresent(m)) f = toText(*m);
    }
    static rt::json::Value write(const type& f) { return f ? rt::json::Value(*f) : rt::json::Value(); }
    static void text(std::string& out, const type& f) {
        if (f) rt::json::writeString(out, *f);
        else out += "null";
    }
};

// The decoded value itself, shared with the source.
struct Json {
    using type = std::optional<rt::json::Value>;
    static type initial() { return std::nullopt; }
    static void read(type& f, Member m, std::string_view) {
        if (isPresent(m)) f = *m;
    }
    static rt::json::Value write(const type& f) { return f ? *f : rt::json::Value(); }
    static void text(std::string& out, const type& f) {
        if (f) rt::json::writeTo(out, *f);
        else out += "null";
    }
};

// A decoded array itself, shared with the source; any other value leaves none.
struct JsonArray : Json {
    static void read(type& f, Member m, std::string_view) {
        if (m && m->isArray()) f = *m;
    }
};

// A record that is always there: read by the record's reader, defaults for anything else.
template <class R>
struct Record {
    using type = R;
    static type initial() { return R{}; }
    static void read(type& f, Member m, std::string_view) { f = readRecordFrom<R>(m); }
    static rt::json::Value write(const type& f) { return toJSONValue(f); }
    static void text(std::string& out, const type& f) { appendJSONText(out, f); }
};

// A single sub-record: absent until a present member is read.
template <class R>
struct SubRecord {
    using type = std::optional<R>;
    static type initial() { return std::nullopt; }
    static void read(type& f, Member m, std::string_view) {
        if (isPresent(m)) f = readRecordFrom<R>(m);
    }
    static rt::json::Value write(const type& f) { return f ? toJSONValue(*f) : rt::json::Value(); }
    static void text(std::string& out, const type& f) {
        if (f) appendJSONText(out, *f);
        else out += "null";
    }
};

// A list of records; a null or non-object element gives a record of defaults in its place.
template <class R>
struct List {
    using type = std::optional<std::vector<R>>;
    static type initial() { return std::nullopt; }
    static void read(type& f, Member m, std::string_view) {
        if (!isPresent(m)) return;
        std::vector<R> list;
        list.reserve(m->size());
        forEachElement(*m, [&](const rt::json::Value& e) { list.push_back(readRecordFrom<R>(&e)); });
        f = std::move(list);
    }
    static rt::json::Value write(const type& f) {
        if (!f) return rt::json::Value();
        rt::json::Value a = rt::json::Value::array();
        for (const auto& r : *f) a.push(toJSONValue(r));
        return a;
    }
    static void text(std::string& out, const type& f) {
        appendArrayText(out, f, [](std::string& o, const R& r) { appendJSONText(o, r); });
    }
};

// A list that a present source always sets, empty when its key is absent or null.
template <class R>
struct ListAlwaysSet : List<R> {
    static void preset(typename List<R>::type& f) { f.emplace(); }
};

// A list of 32-bit integers; elements converted as int (null: 0).
struct IntList {
    using type = std::optional<std::vector<int32_t>>;
    static type initial() { return std::nullopt; }
    static void read(type& f, Member m, std::string_view) {
        if (!isPresent(m)) return;
        std::vector<int32_t> list;
        forEachElement(*m, [&](const rt::json::Value& e) { list.push_back(toInt(e)); });
        f = std::move(list);
    }
    static rt::json::Value write(const type& f) {
        if (!f) return rt::json::Value();
        rt::json::Value a = rt::json::Value::array();
        for (int32_t v : *f) a.push(rt::json::Value(v));
        return a;
    }
    static void text(std::string& out, const type& f) {
        appendArrayText(out, f, [](std::string& o, int32_t v) { appendInt(o, v); });
    }
};

}  // namespace kinds

namespace detail {

template <class T>
struct MemberOf;
template <class O, class T>
struct MemberOf<T O::*> {
    using owner = O;
    using type = T;
};

template <class T>
struct IsOptionalVector : std::false_type {};
template <class E>
struct IsOptionalVector<std::optional<std::vector<E>>> : std::true_type {
    using element = E;
};

template <class T>
struct IsOptional : std::false_type {};
template <class E>
struct IsOptional<std::optional<E>> : std::true_type {
    using element = E;
};

// The kind a record field takes from its C++ type when none is named.
template <class T>
auto defaultKind() {
    if constexpr (std::is_same_v<T, int32_t>) return kinds::Int{};
    else if constexpr (std::is_same_v<T, bool>) return kinds::Bool{};
    else if constexpr (std::is_same_v<T, double>) return kinds::Real{};
    else if constexpr (std::is_same_v<T, std::optional<std::string>>) return kinds::Text{};
    else if constexpr (std::is_same_v<T, std::optional<rt::json::Value>>) return kinds::Json{};
    else if constexpr (std::is_same_v<T, std::optional<std::vector<int32_t>>>) return kinds::IntList{};
    else if constexpr (IsOptionalVector<T>::value) return kinds::List<typename IsOptionalVector<T>::element>{};
    else if constexpr (IsOptional<T>::value) return kinds::SubRecord<typename IsOptional<T>::element>{};
    else return kinds::Record<T>{};
}

template <auto M>
using DefaultKindOf = decltype(defaultKind<typename MemberOf<decltype(M)>::type>());

template <class Owner>
constexpr std::string_view ownerName() {
    if constexpr (requires { Owner::kClassName; }) return Owner::kClassName;
    else return {};
}

}  // namespace detail

// One row of the field table of Owner for the member M, which may be a member of a base class
// of Owner (a record that extends another lists the base's fields too).
template <class Owner, auto M, class K = detail::DefaultKindOf<M>>
Field<Owner> fieldOf(const char* key, const char* name = nullptr) {
    static_assert(std::is_same_v<typename detail::MemberOf<decltype(M)>::type, typename K::type>,
                  "the member's type must be the kind's type");
    static_assert(std::is_base_of_v<typename detail::MemberOf<decltype(M)>::owner, Owner>,
                  "the member must belong to the owner or a base of it");
    Field<Owner> f{};
    f.name = name ? name : key;
    f.key = key;
    f.keyLength = key ? std::char_traits<char>::length(key) : 0;
    f.read = [](Owner& o, Member m) { K::read(o.*M, m, detail::ownerName<Owner>()); };
    f.write = [](const Owner& o) { return K::write(o.*M); };
    f.writeText = [](std::string& out, const Owner& o) {
        if constexpr (requires(std::string& s, const typename K::type& t) { K::text(s, t); }) K::text(out, o.*M);
        else rt::json::writeTo(out, K::write(o.*M));
    };
    if constexpr (requires(typename K::type& t) { K::preset(t); }) {
        f.preset = [](Owner& o) { K::preset(o.*M); };
    } else {
        f.preset = nullptr;
    }
    return f;
}

// One row of a field table: field<&X::id>("id"); with a named kind field<&X::f, kinds::Consent>(...);
// a notification field under another key: field<&X::adType, K>("type", "adType").
template <auto M, class K = detail::DefaultKindOf<M>>
Field<typename detail::MemberOf<decltype(M)>::owner> field(const char* key, const char* name = nullptr) {
    return fieldOf<typename detail::MemberOf<decltype(M)>::owner, M, K>(key, name);
}

namespace detail {

// For each field, the next one (round the table) that reads the same key; itself when none does.
template <class Owner>
const std::vector<size_t>& sameKeyRing() {
    static const std::vector<size_t> ring = [] {
        const auto& fields = Owner::jsonFields();
        std::vector<size_t> r(fields.size());
        for (size_t i = 0; i < fields.size(); ++i) {
            r[i] = i;
            if (!fields[i].key) continue;
            for (size_t k = 1; k < fields.size(); ++k) {
                const size_t j = (i + k) % fields.size();
                const auto& f = fields[j];
                if (f.key && f.keyLength == fields[i].keyLength &&
                    std::char_traits<char>::compare(f.key, fields[i].key, f.keyLength) == 0) {
                    r[i] = j;
                    break;
                }
            }
        }
        return r;
    }();
    return ring;
}

}  // namespace detail

// Reads the fields of an owner from a present object source, in table order; a field of the
// whole source takes the source itself. Every field is visited, absent ones with nullptr.
// The object's members are walked once against the table: members mostly come in the table's
// order, so the field after the last one matched is tried first.
template <class Owner>
void readFields(Owner& owner, Member source) {
    const auto& fields = Owner::jsonFields();
    const size_t n = fields.size();
    constexpr size_t kOnStack = 48;
    Member onStack[kOnStack];
    std::vector<Member> onHeap;
    Member* found = onStack;
    if (n > kOnStack) {
        onHeap.resize(n);
        found = onHeap.data();
    }
    std::fill(found, found + n, nullptr);
    if (source && source->isObject() && n > 0) {
        const auto& ring = detail::sameKeyRing<Owner>();
        size_t cursor = 0;
        for (const rt::json::Member& m : source->members()) {
            const std::string_view key = m.first;
            size_t i = cursor;
            size_t tried = 0;
            for (; tried < n; ++tried, i = i + 1 == n ? 0 : i + 1) {
                const auto& f = fields[i];
                if (f.key && f.keyLength == key.size() && std::char_traits<char>::compare(f.key, key.data(), key.size()) == 0)
                    break;
            }
            if (tried == n) continue;  // a key no field reads
            cursor = i + 1 == n ? 0 : i + 1;
            size_t j = i;
            do {
                found[j] = &m.second;
                j = ring[j];
            } while (j != i);
        }
    }
    for (size_t i = 0; i < n; ++i) fields[i].read(owner, fields[i].key ? found[i] : source);
}

// Reads a record from a source: none or null leaves every default; a source that is not an
// object has no keys; absent and null members keep their defaults. Never fails.
template <class R>
R readRecordFrom(Member source) {
    R record{};
    if (!isPresent(source)) return record;
    const auto& fields = R::jsonFields();
    for (const auto& f : fields) {
        if (f.preset) f.preset(record);
    }
    if (source->isObject()) readFields(record, source);
    return record;
}

// The reading step of both readers: the text decoded by JsonDecodeString when a text is given
// (the object is then ignored), else the object.
template <class R>
R readRecord(const std::optional<std::string>& jsonString, const std::optional<rt::json::Value>& jsonObject) {
    if (jsonString) {
        std::optional<rt::json::Value> decoded = helpers::utils::JSONHelper::JsonDecodeString(jsonString);
        return readRecordFrom<R>(decoded ? &*decoded : nullptr);
    }
    return readRecordFrom<R>(jsonObject ? &*jsonObject : nullptr);
}

// Writes a record as one JSON object with one member per field under the field's name; absent
// values as null, lists as arrays.
template <class R>
rt::json::Value toJSONValue(const R& record) {
    rt::json::Value o = rt::json::Value::object();
    for (const auto& f : R::jsonFields()) o.set(f.name, f.write(record));
    return o;
}

namespace detail {

// Whether no two fields of R share a name; where two do, toJSONValue keeps the later value in
// the earlier place, and appendJSONText goes through it to say the same.
template <class R>
bool namesDistinct() {
    static const bool distinct = [] {
        const auto& fields = R::jsonFields();
        for (size_t i = 0; i < fields.size(); ++i)
            for (size_t j = i + 1; j < fields.size(); ++j)
                if (std::string_view(fields[i].name) == fields[j].name) return false;
        return true;
    }();
    return distinct;
}

// What stands before each field's value in R's text: a comma but for the first, the quoted
// name and the colon; written once, as every record of a list repeats them.
template <class R>
const std::vector<std::string>& memberHeads() {
    static const std::vector<std::string> heads = [] {
        std::vector<std::string> h;
        for (const auto& f : R::jsonFields()) {
            std::string head = h.empty() ? "" : ",";
            rt::json::writeString(head, f.name);
            head += ':';
            h.push_back(std::move(head));
        }
        return h;
    }();
    return heads;
}

}  // namespace detail

template <class R>
void appendJSONText(std::string& out, const R& record) {
    if (!detail::namesDistinct<R>()) {
        rt::json::writeTo(out, toJSONValue(record));
        return;
    }
    const auto& fields = R::jsonFields();
    const auto& heads = detail::memberHeads<R>();
    out += '{';
    for (size_t i = 0; i < fields.size(); ++i) {
        out += heads[i];
        fields[i].writeText(out, record);
    }
    out += '}';
}

}  // namespace sdk::data

// Declares the readers and the field table of a kit record inside its class.
#define SDK_KIT_RECORD(X)                                                                    \
    [[nodiscard]] static X FromJSONString(const std::optional<std::string>& jsonString);     \
    [[nodiscard]] static X FromJSONObject(const std::optional<::rt::json::Value>& jsonObject); \
    static const ::sdk::data::FieldTable<X>& jsonFields()

// Defines them in a source file from the rows of the field table, in read order.
#define SDK_KIT_RECORD_DEFINE(X, ...)                                                        \
    X X::FromJSONString(const std::optional<std::string>& jsonString) {                      \
        return ::sdk::data::readRecord<X>(jsonString, std::nullopt);                         \
    }                                                                                        \
    X X::FromJSONObject(const std::optional<::rt::json::Value>& jsonObject) {                \
        return ::sdk::data::readRecord<X>(std::nullopt, jsonObject);                         \
    }                                                                                        \
    const ::sdk::data::FieldTable<X>& X::jsonFields() {                                      \
        static const ::sdk::data::FieldTable<X> table{__VA_ARGS__};                          \
        return table;                                                                        \
    }
