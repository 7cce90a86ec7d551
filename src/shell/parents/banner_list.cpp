/*
 * Reads the banner list from JSON into plain structs and decides which addresses are acceptable as
 * web addresses.
 */
#include "shell/parents/banner_list.h"

#include <nlohmann/json.hpp>

#include "common/misc.h"
#include "engine/net/address.h"

namespace boats {
namespace {

using Json = nlohmann::json;

constexpr std::size_t kMostBanners = 32;

// By reference: copying a deeply nested value would recurse.
const Json::array_t& ArrayAt(const Json& object, const char* key) {
  return object.at(key).get_ref<const Json::array_t&>();
}

MarketingBannersLocolized ParseGroup(const Json& json) {
  MarketingBannersLocolized group;
  // A group without the key stays in the list as an empty one.
  if (!json.contains("bannersLocalized")) return group;
  for (const Json& entry : ArrayAt(json, "bannersLocalized")) {
    // A missing field becomes an empty string, but one of another type throws, and Parse then
    // drops the whole list.
    group.bannersLocalized.push_back(
        {entry.value("language", ""), entry.value("imagePath", ""), entry.value("url", "")});
  }
  return group;
}

}  // namespace

std::optional<MarketingBannersData> MarketingBannersData::Parse(const std::string& json) try {
  const Json list = Json::parse(json);
  const Json::array_t& groups = ArrayAt(list, "marketingBannersLocolized");
  if (groups.size() > kMostBanners) return {};
  MarketingBannersData data;
  for (const Json& group : groups) data.marketingBannersLocolized.push_back(ParseGroup(group));
  return data;
} catch (const Json::exception&) {
  return {};
}

bool IsWebAddress(std::string_view address) {
  const std::string scheme = Misc::ToLower(address.substr(0, address.find("://")));
  // Without "://" the scheme is the entire address, so the comparison of sizes refuses a bare
  // "http". Capitals in the scheme are accepted.
  return scheme.size() < address.size() && (scheme == "http" || scheme == "https") && engine::IsCleanAddress(address);
}

}  // namespace boats
