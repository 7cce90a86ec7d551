#pragma once

#include <string>
#include <string_view>

namespace boats {

// Each tells why a maker's address (see Settings) cannot serve, or gives "" when it can. An empty host is refused,
// since a script's unset variable would then quietly switch off all usage events or every outward link; an empty link
// or mail address is the way to leave out its one button.

// HOST[:PORT], where the host is a name, an IPv4 address or an IPv6 one in brackets. `mayHaveScheme` lets it begin
// with http:// or https://.
std::string HostProblem(std::string_view host, bool mayHaveScheme);
// An http:// or https:// address of a page or a list. `mayBeStore` also lets it be a market:// one.
std::string WebAddressProblem(std::string_view address, bool mayBeStore);
// A mail address with a name on either side of one '@'.
std::string MailAddressProblem(std::string_view address);

}  // namespace boats
