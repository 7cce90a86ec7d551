/*
 * Checks hosts, web addresses and mail addresses by their form alone, without any network access.
 * Each check returns a phrase for what is wrong, such as "is empty", or an empty string when the
 * text passes. HostProblem and WebAddressProblem strip the scheme and share HostAndPortProblem for
 * the rest.
 */
#include "common/address_checks.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <string_view>

#include "common/misc.h"
#include "engine/net/address.h"

namespace boats {
namespace {

constexpr std::string_view kHostForm = "wants HOST[:PORT]";
constexpr std::string_view kUnclean = "holds a blank, a control character or a byte outside ASCII";
constexpr int kLastPort = 65535;

// What follows the scheme, or nothing when there is none of `schemes`.
std::optional<std::string_view> AfterScheme(std::string_view address, std::initializer_list<std::string_view> schemes) {
  for (const std::string_view scheme : schemes) {
    if (Misc::ToLower(address.substr(0, scheme.size())) == scheme) return address.substr(scheme.size());
  }
  return std::nullopt;
}

bool IsNameLetter(char letter) {
  return std::isalnum(static_cast<unsigned char>(letter)) || letter == '-' || letter == '.';
}
bool IsIpv6Letter(char letter) {
  return std::isxdigit(static_cast<unsigned char>(letter)) || letter == ':' || letter == '.';
}

std::string PortProblem(std::string_view port) {
  int number = 0;
  const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), number);
  // The whole text must be used up: "80a" stops at the "a" and fails, as do an empty port, "0" and
  // "65536".
  const bool inRange = error == std::errc() && end == port.data() + port.size() && number >= 1 && number <= kLastPort;
  return inRange ? "" : "wants a port from 1 to 65535";
}

std::string HostAndPortProblem(std::string_view text) {
  std::string_view host = text;
  std::string_view rest;
  // An IPv6 address needs brackets, since its own colons would look like the start of a port:
  // "[::1]:8080" splits into "::1" and ":8080".
  if (text.starts_with('[')) {
    const std::size_t close = text.find(']');
    if (close == text.npos) return std::string(kHostForm);
    host = text.substr(1, close - 1);
    rest = text.substr(close + 1);
    if (host.empty() || !std::ranges::all_of(host, IsIpv6Letter)) return std::string(kHostForm);
  } else {
    // Without a colon, find gives npos and the whole text is the host, which leaves the rest
    // empty.
    host = text.substr(0, text.find(':'));
    rest = text.substr(host.size());
    const bool named = !host.empty() && host.front() != '-' && host.front() != '.';
    if (!named || !std::ranges::all_of(host, IsNameLetter)) return std::string(kHostForm);
  }
  if (rest.empty()) return "";
  if (!rest.starts_with(':')) return std::string(kHostForm);
  return PortProblem(rest.substr(1));
}

}  // namespace

std::string HostProblem(std::string_view host, bool mayHaveScheme) {
  // An empty host is a problem, while the web and mail checks let an empty address pass.
  if (host.empty()) return "is empty";
  if (!engine::IsCleanAddress(host)) return std::string(kUnclean);
  if (mayHaveScheme) host = AfterScheme(host, {"https://", "http://"}).value_or(host);
  return HostAndPortProblem(host);
}

std::string WebAddressProblem(std::string_view address, bool mayBeStore) {
  if (address.empty()) return "";
  if (!engine::IsCleanAddress(address)) return std::string(kUnclean);
  if (mayBeStore && AfterScheme(address, {"market://"}).value_or("") != "") return "";
  const auto rest = AfterScheme(address, {"https://", "http://"});
  if (!rest)
    return mayBeStore ? "wants an http://, https:// or market:// address" : "wants an http:// or https:// address";
  return HostAndPortProblem(rest->substr(0, rest->find_first_of("/?#")));
}

std::string MailAddressProblem(std::string_view address) {
  if (address.empty()) return "";
  if (!engine::IsCleanAddress(address)) return std::string(kUnclean);
  const std::size_t at = address.find('@');
  // There must be text on both sides of a single "@": "a@b" passes, "@b", "a@" and "a@b@c" do not.
  const bool oneAt =
      at != address.npos && at > 0 && at + 1 < address.size() && address.find('@', at + 1) == address.npos;
  // The mail link goes on with "?subject=".
  if (!oneAt || address.find_first_of("?#") != address.npos) return "wants NAME@DOMAIN";
  return "";
}

}  // namespace boats
