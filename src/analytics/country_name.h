#pragma once

#include <string>

namespace boats::CountryName {

inline constexpr char pluginName[] = "com.vornasoft.android.countryhelper";

// The English name of the device's country. Empty when it is unknown, as it always is off Android.
std::string GetCountry();

}  // namespace boats::CountryName
