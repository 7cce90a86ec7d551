/*
 * Finds the English name of the device's country, for the "country" property of the analytics
 * records. GetCountry gets a code from a Java helper through AskCountryCode, then looks it up in a
 * constant table. Every failure ends in an empty string rather than an exception: another
 * platform, a Java error or a code that the table lacks. The analytics client asks once and keeps
 * the answer with its other cached properties, so an empty result stays with it as well.
 */
#include "analytics/country_name.h"

#include <optional>
#include <string_view>
#include <utility>

#include "engine/platform/android_bridge.h"
#include "engine/platform/platform.h"

namespace boats::CountryName {
namespace {

using namespace engine;

// ISO 3166-1, with the English short names of 2013, which the server's reports go by.
// clang-format off
constexpr std::pair<std::string_view, std::string_view> codeToName[] = {
    {"AD", "Andorra"}, {"AE", "United Arab Emirates"}, {"AF", "Afghanistan"}, {"AG", "Antigua and Barbuda"},
    {"AI", "Anguilla"}, {"AL", "Albania"}, {"AM", "Armenia"}, {"AO", "Angola"}, {"AQ", "Antarctica"},
    {"AR", "Argentina"}, {"AS", "American Samoa"}, {"AT", "Austria"}, {"AU", "Australia"}, {"AW", "Aruba"},
    {"AX", "Åland Islands"}, {"AZ", "Azerbaijan"}, {"BA", "Bosnia and Herzegovina"}, {"BB", "Barbados"},
    {"BD", "Bangladesh"}, {"BE", "Belgium"}, {"BF", "Burkina Faso"}, {"BG", "Bulgaria"}, {"BH", "Bahrain"},
    {"BI", "Burundi"}, {"BJ", "Benin"}, {"BL", "Saint Barthélemy"}, {"BM", "Bermuda"}, {"BN", "Brunei Darussalam"},
    {"BO", "Bolivia, Plurinational State of"}, {"BQ", "Bonaire, Sint Eustatius and Saba"}, {"BR", "Brazil"},
    {"BS", "Bahamas"}, {"BT", "Bhutan"}, {"BV", "Bouvet Island"}, {"BW", "Botswana"}, {"BY", "Belarus"},
    {"BZ", "Belize"}, {"CA", "Canada"}, {"CC", "Cocos (Keeling) Islands"},
    {"CD", "Congo, the Democratic Republic of the"}, {"CF", "Central African Republic"}, {"CG", "Congo"},
    {"CH", "Switzerland"}, {"CI", "Côte d'Ivoire"}, {"CK", "Cook Islands"}, {"CL", "Chile"}, {"CM", "Cameroon"},
    {"CN", "China"}, {"CO", "Colombia"}, {"CR", "Costa Rica"}, {"CU", "Cuba"}, {"CV", "Cape Verde"},
    {"CW", "Curaçao"}, {"CX", "Christmas Island"}, {"CY", "Cyprus"}, {"CZ", "Czech Republic"}, {"DE", "Germany"},
    {"DJ", "Djibouti"}, {"DK", "Denmark"}, {"DM", "Dominica"}, {"DO", "Dominican Republic"}, {"DZ", "Algeria"},
    {"EC", "Ecuador"}, {"EE", "Estonia"}, {"EG", "Egypt"}, {"EH", "Western Sahara"}, {"ER", "Eritrea"},
    {"ES", "Spain"}, {"ET", "Ethiopia"}, {"FI", "Finland"}, {"FJ", "Fiji"}, {"FK", "Falkland Islands (Malvinas)"},
    {"FM", "Micronesia, Federated States of"}, {"FO", "Faroe Islands"}, {"FR", "France"}, {"GA", "Gabon"},
    {"GB", "United Kingdom"}, {"GD", "Grenada"}, {"GE", "Georgia"}, {"GF", "French Guiana"}, {"GG", "Guernsey"},
    {"GH", "Ghana"}, {"GI", "Gibraltar"}, {"GL", "Greenland"}, {"GM", "Gambia"}, {"GN", "Guinea"},
    {"GP", "Guadeloupe"}, {"GQ", "Equatorial Guinea"}, {"GR", "Greece"},
    {"GS", "South Georgia and the South Sandwich Islands"}, {"GT", "Guatemala"}, {"GU", "Guam"},
    {"GW", "Guinea-Bissau"}, {"GY", "Guyana"}, {"HK", "Hong Kong"}, {"HM", "Heard Island and McDonald Islands"},
    {"HN", "Honduras"}, {"HR", "Croatia"}, {"HT", "Haiti"}, {"HU", "Hungary"}, {"ID", "Indonesia"}, {"IE", "Ireland"},
    {"IL", "Israel"}, {"IM", "Isle of Man"}, {"IN", "India"}, {"IO", "British Indian Ocean Territory"},
    {"IQ", "Iraq"}, {"IR", "Iran, Islamic Republic of"}, {"IS", "Iceland"}, {"IT", "Italy"}, {"JE", "Jersey"},
    {"JM", "Jamaica"}, {"JO", "Jordan"}, {"JP", "Japan"}, {"KE", "Kenya"}, {"KG", "Kyrgyzstan"}, {"KH", "Cambodia"},
    {"KI", "Kiribati"}, {"KM", "Comoros"}, {"KN", "Saint Kitts and Nevis"},
    {"KP", "Korea, Democratic People's Republic of"}, {"KR", "Korea, Republic of"}, {"KW", "Kuwait"},
    {"KY", "Cayman Islands"}, {"KZ", "Kazakhstan"}, {"LA", "Lao People's Democratic Republic"}, {"LB", "Lebanon"},
    {"LC", "Saint Lucia"}, {"LI", "Liechtenstein"}, {"LK", "Sri Lanka"}, {"LR", "Liberia"}, {"LS", "Lesotho"},
    {"LT", "Lithuania"}, {"LU", "Luxembourg"}, {"LV", "Latvia"}, {"LY", "Libya"}, {"MA", "Morocco"}, {"MC", "Monaco"},
    {"MD", "Moldova, Republic of"}, {"ME", "Montenegro"}, {"MF", "Saint Martin (French part)"}, {"MG", "Madagascar"},
    {"MH", "Marshall Islands"}, {"MK", "Macedonia, the Former Yugoslav Republic of"}, {"ML", "Mali"},
    {"MM", "Myanmar"}, {"MN", "Mongolia"}, {"MO", "Macao"}, {"MP", "Northern Mariana Islands"}, {"MQ", "Martinique"},
    {"MR", "Mauritania"}, {"MS", "Montserrat"}, {"MT", "Malta"}, {"MU", "Mauritius"}, {"MV", "Maldives"},
    {"MW", "Malawi"}, {"MX", "Mexico"}, {"MY", "Malaysia"}, {"MZ", "Mozambique"}, {"NA", "Namibia"},
    {"NC", "New Caledonia"}, {"NE", "Niger"}, {"NF", "Norfolk Island"}, {"NG", "Nigeria"}, {"NI", "Nicaragua"},
    {"NL", "Netherlands"}, {"NO", "Norway"}, {"NP", "Nepal"}, {"NR", "Nauru"}, {"NU", "Niue"}, {"NZ", "New Zealand"},
    {"OM", "Oman"}, {"PA", "Panama"}, {"PE", "Peru"}, {"PF", "French Polynesia"}, {"PG", "Papua New Guinea"},
    {"PH", "Philippines"}, {"PK", "Pakistan"}, {"PL", "Poland"}, {"PM", "Saint Pierre and Miquelon"},
    {"PN", "Pitcairn"}, {"PR", "Puerto Rico"}, {"PS", "Palestine, State of"}, {"PT", "Portugal"}, {"PW", "Palau"},
    {"PY", "Paraguay"}, {"QA", "Qatar"}, {"RE", "Réunion"}, {"RO", "Romania"}, {"RS", "Serbia"},
    {"RU", "Russian Federation"}, {"RW", "Rwanda"}, {"SA", "Saudi Arabia"}, {"SB", "Solomon Islands"},
    {"SC", "Seychelles"}, {"SD", "Sudan"}, {"SE", "Sweden"}, {"SG", "Singapore"},
    {"SH", "Saint Helena, Ascension and Tristan da Cunha"}, {"SI", "Slovenia"}, {"SJ", "Svalbard and Jan Mayen"},
    {"SK", "Slovakia"}, {"SL", "Sierra Leone"}, {"SM", "San Marino"}, {"SN", "Senegal"}, {"SO", "Somalia"},
    {"SR", "Suriname"}, {"SS", "South Sudan"}, {"ST", "Sao Tome and Principe"}, {"SV", "El Salvador"},
    {"SX", "Sint Maarten (Dutch part)"}, {"SY", "Syrian Arab Republic"}, {"SZ", "Swaziland"},
    {"TC", "Turks and Caicos Islands"}, {"TD", "Chad"}, {"TF", "French Southern Territories"}, {"TG", "Togo"},
    {"TH", "Thailand"}, {"TJ", "Tajikistan"}, {"TK", "Tokelau"}, {"TL", "Timor-Leste"}, {"TM", "Turkmenistan"},
    {"TN", "Tunisia"}, {"TO", "Tonga"}, {"TR", "Turkey"}, {"TT", "Trinidad and Tobago"}, {"TV", "Tuvalu"},
    {"TW", "Taiwan, Province of China"}, {"TZ", "Tanzania, United Republic of"}, {"UA", "Ukraine"}, {"UG", "Uganda"},
    {"UM", "United States Minor Outlying Islands"}, {"US", "United States"}, {"UY", "Uruguay"}, {"UZ", "Uzbekistan"},
    {"VA", "Holy See (Vatican City State)"}, {"VC", "Saint Vincent and the Grenadines"},
    {"VE", "Venezuela, Bolivarian Republic of"}, {"VG", "Virgin Islands, British"}, {"VI", "Virgin Islands, U.S."},
    {"VN", "Viet Nam"}, {"VU", "Vanuatu"}, {"WF", "Wallis and Futuna"}, {"WS", "Samoa"}, {"YE", "Yemen"},
    {"YT", "Mayotte"}, {"ZA", "South Africa"}, {"ZM", "Zambia"}, {"ZW", "Zimbabwe"},
};
// clang-format on

std::string AskCountryCode() {
  // Both objects are kept for the life of the process, so only the first successful call has to
  // fetch them. They start empty rather than being initialised here, because the code below must
  // run first and may throw.
  static std::optional<JavaObject> helper;
  static std::optional<JavaObject> context;
  // Taken anew on each call and not kept, unlike the two objects above.
  AndroidBridge& java = AndroidBridge::Current();
  // If the call or the cast throws, the assignment doesn't happen and the optional stays empty, so
  // the next call to this function tries again. The same holds for the context below, and a helper
  // that was already fetched is then reused.
  if (!helper) helper = JavaCast<JavaObject>(java.CallStatic(pluginName, "getInstance", {}));
  // The application context lives as long as the process. Keeping the activity itself in a static
  // would hold on to it after Android has destroyed it, for example when the screen is rotated.
  if (!context) context = JavaCast<JavaObject>(java.Call(java.CurrentActivity(), "getApplicationContext", {}));
  // Both optionals are filled by now, since a failure above would have left the function. The code
  // is asked for afresh each time; only the helper and the context are kept.
  return JavaCast<std::string>(java.Call(*helper, "getCountry", {*context}));
}

}  // namespace

// Returns a copy, so the caller owns the text and needs nothing from the table. With the code "FR"
// the result is "France"; with "ZZ", which no row has, it is empty.
std::string GetCountry() {
  // Must come before anything that touches the Java bridge, which has a Java side to talk to only
  // on Android.
  if (Platform::current != RuntimePlatform::Android) return {};
  // Only JavaError is turned into an unknown country. An exception of another type passes through
  // to the caller.
  try {
    const std::string deviceCode = AskCountryCode();
    // A plain search from the top is enough here, as the analytics client keeps the result. The
    // order of the rows doesn't affect the answer as long as each code appears once.
    for (const auto& [code, name] : codeToName) {
      // The comparison is exact, so the helper's code has to be the two capital letters of the
      // table: "DE" finds Germany, "de" finds nothing.
      if (code == deviceCode) return std::string(name);
    }
  } catch (const JavaError&) {
    // The country is then unknown, like one that the table lacks.
  }
  // Reached when no row matched and also after a JavaError, so the caller can't tell the two
  // apart.
  return {};
}

}  // namespace boats::CountryName
