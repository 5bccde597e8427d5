/*
 * Reads and writes plain record types as JSON by walking a tuple of key and member-pointer pairs.
 * readModel default-constructs the record, looks each table key up in the object, and hands the
 * value to readField. readField picks a conversion by the member's type: free-form Json, list,
 * optional, Required, or whatever jsonConvert handles. writeModel walks the same table and fills
 * each key from writeValue, which recurses through lists, optionals and nested models.
 */
#pragma once

// The one generic reader and writer of every model, driven by the model's field table:
//   constexpr auto fields = std::make_tuple(field("id", &VpnLine::id), ...);
// Fields are read and written in table order, which is also the key order on the wire.

#include "generated/json/base/json_convert_content.h"

#include <tuple>
#include <utility>

namespace vesk::json {

// A field that has no default and must be set before use (reading it unset fails).
template <class T> class Required {
public:
    // An unset Required makes get and the conversion operator throw ConvertError until a value is
    // assigned.
    Required() = default;
    Required(T v) : m_value(std::move(v)) {}
    bool isSet() const { return m_value.has_value(); }
    const T& get() const
    {
        if (!m_value)
            throw ConvertError("LateInitializationError: Field has not been initialized.");
        return *m_value;
    }
    operator const T&() const { return get(); }
    Required& operator=(T v)
    {
        m_value = std::move(v);
        return *this;
    }
    bool operator==(const Required&) const = default;

private:
    std::optional<T> m_value;
};

template <class T> struct IsRequired : std::false_type {};
template <class T> struct IsRequired<Required<T>> : std::true_type {
    using Value = T;
};

// One table entry: the wire key and a pointer to Owner's member. The key is kept as a raw pointer,
// so it must outlive the table, as string literals do.
template <class Owner, class Member> struct Field {
    const char* key;
    Member Owner::*member;
};

template <class Owner, class Member> constexpr Field<Owner, Member> field(const char* key, Member Owner::*member)
{
    return {key, member};
}

namespace detail {

// A conversion that yields no value throws rather than skipping the element, so one bad element
// fails the whole list.
template <class E> E listElement(const Json& element)
{
    auto converted = jsonConvert().convert<E>(element);
    if (!converted)
        throw ConvertError("type 'Null' is not a subtype of type '" + kindName<E>().toStdString() +
                           "' in type cast");
    return std::move(*converted);
}

// Non-arrays throw. Elements are converted in wire order, so index i of the result is element i of
// the input.
template <class L> L readList(const Json& value)
{
    if (!value.is_array())
        throw ConvertError("type '" + std::string(value.type_name()) + "' is not a subtype of type 'List<dynamic>'");
    L out;
    out.reserve(value.size());
    for (const auto& element : value)
        out.push_back(listElement<typename IsList<L>::Element>(element));
    return out;
}

// Null and unconvertible values leave target untouched, so it keeps its default; an unconverted
// Required stays unset, and only a later get throws. The branch order matters: Json is tested
// first so a free-form member accepts arrays as well.
template <class F> void readField(F& target, const Json& value)
{
    if (value.is_null())
        return; // missing or null keeps the default
    if constexpr (std::is_same_v<F, Json>) {
        target = value; // free form
    } else if constexpr (IsList<F>::value) {
        target = readList<F>(value);
    } else if constexpr (IsOptional<F>::value) {
        using V = typename IsOptional<F>::Value;
        // An optional list goes through readList, so a non-array throws instead of leaving the
        // optional empty.
        if constexpr (IsList<V>::value) {
            target = readList<V>(value);
        } else if (auto v = jsonConvert().convert<V>(value)) {
            target = std::move(*v);
        }
    } else if constexpr (IsRequired<F>::value) {
        if (auto v = jsonConvert().convert<typename IsRequired<F>::Value>(value))
            target = std::move(*v);
    } else if (auto v = jsonConvert().convert<F>(value)) {
        target = std::move(*v);
    }
}

template <class V> Json writeValue(const V& value)
{
    if constexpr (std::is_same_v<V, QString>)
        return value.toStdString();
    else if constexpr (std::is_same_v<V, qint64> || std::is_same_v<V, bool> || std::is_same_v<V, double>)
        return value;
    else if constexpr (std::is_same_v<V, QDateTime>)
        return value.toString(Qt::ISODateWithMs).toStdString();
    else if constexpr (std::is_same_v<V, Json>)
        return value;
    else if constexpr (IsList<V>::value) {
        Json out = Json::array();
        for (const auto& e : value)
            out.push_back(writeValue(e));
        return out;
    } else if constexpr (IsOptional<V>::value) {
        // An empty optional is written as an explicit null, so every table key appears in the
        // output.
        return value ? writeValue(*value) : Json(nullptr);
    } else if constexpr (IsRequired<V>::value) {
        return writeValue(value.get());
    } else if constexpr (Model<V>) {
        return value.toJson();
    } else {
        // The condition depends on V, so it fails only when an unsupported type is actually
        // instantiated.
        static_assert(sizeof(V) == 0, "no JSON writer for this type");
    }
}

} // namespace detail

template <class X, class Fields> X readModel(const Json& json, const Fields& fields)
{
    X out;
    // Members whose key is absent from the object keep X's defaults; object keys absent from the
    // table are ignored.
    if (!json.is_object())
        throw ConvertError("type '" + std::string(json.type_name()) + "' is not a subtype of type 'Map<String, dynamic>'");
    // The comma fold runs one immediately invoked lambda per entry, in tuple order.
    std::apply(
        [&](const auto&... f) {
            (
                [&] {
                    auto it = json.find(f.key);
                    if (it != json.end())
                        detail::readField(out.*(f.member), *it);
                }(),
                ...);
        },
        fields);
    return out;
}

template <class X, class Fields> Json writeModel(const X& model, const Fields& fields)
{
    Json out = Json::object();
    // If two entries share a key, the later entry's value overwrites the earlier one's.
    std::apply([&](const auto&... f) { ((out[f.key] = detail::writeValue(model.*(f.member))), ...); }, fields);
    return out;
}

} // namespace vesk::json

// Defines the record's factory and writer and the free functions NameFromJson / NameToJson
// from the field table `kFields` that the including .g.cpp declares for the record.
#define VESK_JSON_FUNCTIONS(Name, fieldsTable)                                                                 \
    Name Name##FromJson(const Json& json) { return vesk::json::readModel<Name>(json, fieldsTable); }            \
    Json Name##ToJson(const Name& entity) { return vesk::json::writeModel(entity, fieldsTable); }               \
    Name Name::fromJson(const Json& json) { return Name##FromJson(json); }                                     \
    Json Name::toJson() const { return Name##ToJson(*this); }
