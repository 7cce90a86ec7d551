/*
 * Turns stored values into JSON text and back through an ordered JSON tree, so members keep their
 * order. The two Convert overloads recurse in opposite directions. ToText and ToJson also call
 * each other, since a table key that is not a text is written as its own JSON.
 */
#include "persistence/json.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "persistence/binmsg/bin_msg.h"

namespace boats {
namespace {

using Json = nlohmann::ordered_json;

Json Convert(const Value& value);

template <class T>
Json ConvertHeld(const T& held) {
  if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
    return held;
  } else if constexpr (std::is_same_v<T, Table>) {
    Json object = Json::object();
    // Keys of different types can meet in one text: the number 1 and the text "1" share a member,
    // and the later value wins.
    for (const auto& [key, value] : held) object[ToText(key)] = Convert(value);
    return object;
  } else if constexpr (requires { held.items; }) {
    Json array = Json::array();
    for (const Value& item : held.items) array.push_back(Convert(item));
    return array;
  } else {
    return nullptr;
  }
}

Json Convert(const Value& value) {
  return std::visit([](const auto& held) { return ConvertHeld(held); }, value.Held());
}

Value Convert(const Json& json) {
  if (json.is_boolean()) return json.get<bool>();
  // This test comes first because is_number_integer also accepts unsigned numbers, and one above
  // the signed 64-bit range would not survive the signed read.
  if (json.is_number_unsigned()) return Narrowest(json.get<std::uint64_t>());
  if (json.is_number_integer()) return Narrowest(json.get<std::int64_t>());
  if (json.is_number_float()) return json.get<double>();
  if (json.is_string()) return json.get<std::string>();
  if (json.is_array()) {
    ValueSequence list;
    for (const Json& item : json) list.items.push_back(Convert(item));
    return list;
  }
  // JSON null ends here, and so does the discarded result of a parse that failed.
  if (!json.is_object()) return {};
  Table table;
  for (const auto& member : json.items()) table.Set(member.key(), Convert(member.value()));
  return table;
}

}  // namespace

std::string ToJson(const Value& value) { return Convert(value).dump(-1, ' ', false, Json::error_handler_t::replace); }

Value FromJson(std::string_view text) {
  bool tooDeep = false;
  // Once set, the flag stays set, so the parser drops what follows. Convert recurses once per
  // level and must not be given such a tree.
  const auto keep = [&tooDeep](int depth, Json::parse_event_t, Json&) {
    tooDeep = tooDeep || depth > BinMsg::kMaxDepth;
    return !tooDeep;
  };
  const Json json = Json::parse(text, keep, false);
  return tooDeep ? Value() : Convert(json);
}

std::string ToText(const Value& value) {
  if (const auto* text = value.If<std::string>()) return *text;
  return value.IsNull() ? "" : ToJson(value);
}

}  // namespace boats
