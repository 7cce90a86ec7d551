/*
 * Checks two lookups that answer with an empty string when they know nothing: the column for an
 * event's parameter, and the country's name on Android.
 */
#include <gtest/gtest.h>

#include "analytics/constants_analytic.h"
#include "analytics/country_name.h"
#include "engine/platform/android_bridge.h"
#include "engine/platform/platform.h"

namespace boats {
namespace {

using namespace engine;

TEST(ConstantsAnalytic, MatchesWholeNamesExactly) {
  // Letter case counts: the same event with a small t finds no column.
  const char* const cases[][3] = {
      {"road_progress", "part", "param_int_0"},
      {"road_progress", "index", ""},
      {"Tap_on_garage_button", "city", "param_str_0"},
      {"tap_on_garage_button", "city", ""},
      {"map_tapon_location", "locationname", ""},
      {"iad-campaign", "value", "param_str_0"},
      {"iad-campaign", "name", ""},
  };
  for (const auto& [event, parameter, column] : cases) {
    EXPECT_EQ(ConstantsAnalytic::GetColumnsNameFromEventParams(event, parameter), column) << event << " " << parameter;
  }
}

// Gives every call an object, except getCountry, which returns what the test put in `code`.
struct CountryBridge : AndroidBridge {
  JavaValue CallStatic(const std::string&, const std::string&, const JavaArguments&) override { return JavaObject{1}; }
  JavaObject CurrentActivity() override { return {2}; }
  JavaValue Call(JavaObject, const std::string& method, const JavaArguments&) override {
    return method == "getCountry" ? code : JavaObject{3};
  }
  JavaValue code;
};

TEST(CountryName, IsKnownOnlyOnAndroidWithTheHelperClass) {
  Platform::current = RuntimePlatform::Android;
  // Android alone is not enough while this test has installed no bridge.
  EXPECT_EQ(CountryName::GetCountry(), "");

  const auto bridge = std::make_shared<CountryBridge>();
  AndroidBridge::Install(bridge);
  // An unlisted code, a lower-case one and an empty value all give no name.
  const std::pair<JavaValue, std::string> cases[] = {{"XK", ""}, {"de", ""}, {{}, ""}, {"DE", "Germany"}};
  for (const auto& [code, name] : cases) {
    bridge->code = code;
    EXPECT_EQ(CountryName::GetCountry(), name);
  }

  // The bridge still answers DE here, so the empty name comes from the platform alone.
  Platform::current = RuntimePlatform::Linux;
  EXPECT_EQ(CountryName::GetCountry(), "");
  AndroidBridge::Install(nullptr);
}

}  // namespace
}  // namespace boats
