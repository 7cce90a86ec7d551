#pragma once

#include <optional>
#include <string>
#include <vector>

namespace boats {

// The variants of one advertised app's banner.
struct MarketingBannersLocolized {
  struct Entry {
    std::string language;
    std::string imagePath;
    std::string url;
  };
  std::vector<Entry> bannersLocalized;
};

struct MarketingBannersData {
  std::vector<MarketingBannersLocolized> marketingBannersLocolized;

  // Nothing for a text that is not such a list, or that names an unreasonable number of banners.
  static std::optional<MarketingBannersData> Parse(const std::string& json);
};

// The list comes from a server, so nothing else in it is fetched or opened, nor an address with a blank, a control
// character or a byte beyond ASCII that is not percent-encoded.
bool IsWebAddress(std::string_view address);

}  // namespace boats
