#include "platform/backend/Json.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace platform {
namespace {

using Wire = nlohmann::ordered_json;

constexpr int deepestNesting = 32;

struct TooDeep {};

Json fromWire(const Wire& value) {
    switch (value.type()) {
    case Wire::value_t::boolean:
        return Json(value.get<bool>());
    case Wire::value_t::number_integer:
        return Json(value.get<std::int64_t>());
    case Wire::value_t::number_unsigned: {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return Json(static_cast<double>(number));
        }
        return Json(static_cast<std::int64_t>(number));
    }
    case Wire::value_t::number_float:
        return Json(value.get<double>());
    case Wire::value_t::string:
        return Json(value.get<std::string>());
    case Wire::value_t::array: {
        Json::Array elements;
        elements.reserve(value.size());
        for (const Wire& element : value) {
            elements.push_back(fromWire(element));
        }
        return Json::array(std::move(elements));
    }
    case Wire::value_t::object: {
        Json::Object members;
        members.reserve(value.size());
        for (const auto& [key, member] : value.items()) {
            members.emplace_back(key, fromWire(member));
        }
        return Json::object(std::move(members));
    }
    default:
        return {};
    }
}

Wire toWire(const Json& value) {
    if (const bool* flag = value.asBool()) {
        return *flag;
    }
    if (const std::int64_t* integer = value.asInteger()) {
        return *integer;
    }
    if (const double* number = value.asFloat()) {
        // JSON has no spelling for these.
        return std::isfinite(*number) ? Wire(*number) : Wire();
    }
    if (const std::string* string = value.asString()) {
        return *string;
    }
    if (const Json::Array* elements = value.asArray()) {
        Wire array = Wire::array();
        for (const Json& element : *elements) {
            array.push_back(toWire(element));
        }
        return array;
    }
    if (const Json::Object* members = value.asObject()) {
        Wire object = Wire::object();
        for (const auto& [key, member] : *members) {
            object[key] = toWire(member);
        }
        return object;
    }
    return nullptr;
}

const Json nullValue;
const Json::Array noElements;
const Json::Object noMembers;

} // namespace

Json Json::array(Array elements) {
    Json value;
    value.content = std::move(elements);
    return value;
}

Json Json::arrayOf(const std::vector<std::string>& strings) {
    Array elements(strings.begin(), strings.end());
    return array(std::move(elements));
}

Json Json::object(Object members) {
    Json value;
    value.content = std::move(members);
    return value;
}

std::optional<Json> Json::parse(std::string_view text) {
    const auto limitDepth = [](int depth, Wire::parse_event_t, Wire&) {
        // The outermost value is at depth 0.
        if (depth >= deepestNesting) {
            throw TooDeep();
        }
        return true;
    };
    try {
        const Wire parsed = Wire::parse(text.begin(), text.end(), limitDepth);
        return fromWire(parsed);
    } catch (const TooDeep&) {
        return std::nullopt;
    } catch (const Wire::exception&) {
        return std::nullopt;
    }
}

std::string Json::toText() const {
    return toWire(*this).dump(-1, ' ', false, Wire::error_handler_t::replace);
}

std::optional<std::int32_t> Json::asInt32() const {
    const std::int64_t* integer = asInteger();
    if (!integer || *integer < std::numeric_limits<std::int32_t>::min() ||
        *integer > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*integer);
}

std::string Json::stringOr(std::string_view fallback) const {
    return asString() ? *asString() : std::string(fallback);
}

const Json::Array& Json::elements() const {
    return asArray() ? *asArray() : noElements;
}

const Json::Object& Json::members() const {
    return asObject() ? *asObject() : noMembers;
}

const Json* Json::find(std::string_view key) const {
    for (const auto& [name, value] : members()) {
        if (name == key) {
            return &value;
        }
    }
    return nullptr;
}

const Json& Json::operator[](std::string_view key) const {
    const Json* found = find(key);
    return found ? *found : nullValue;
}

void Json::set(std::string_view key, Json value) {
    if (!asObject()) {
        content = Object();
    }
    auto& members = std::get<Object>(content);
    for (auto& [name, member] : members) {
        if (name == key) {
            member = std::move(value);
            return;
        }
    }
    members.emplace_back(std::string(key), std::move(value));
}

void Json::erase(std::string_view key) {
    if (auto* members = std::get_if<Object>(&content)) {
        std::erase_if(*members, [&](const auto& member) { return member.first == key; });
    }
}

void Json::append(Json element) {
    if (!asArray()) {
        content = Array();
    }
    std::get<Array>(content).push_back(std::move(element));
}

bool Json::operator==(const Json& other) const {
    return content == other.content;
}

} // namespace platform
