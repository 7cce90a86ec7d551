#pragma once

#include <string>

namespace boats {

// The maker's addresses. Each is empty unless the build or the command line sets it, and whatever has no address is
// left out of the scenes.
struct Settings {
  std::string analyticsHost;
  std::string probeHost;
  std::string bannerList;
  std::string storeUrl;
  std::string privacyUrl;
  std::string termsUrl;
  std::string supportMail;
  // The debug log and the two overlays.
  bool debug = false;

  // Those of this run; set before the first scene is built.
  static Settings& Current() {
    static Settings settings;
    return settings;
  }
};

}  // namespace boats
