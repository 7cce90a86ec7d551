#pragma once

#include "common/settings.h"
#include "shell/popups/base_popup.h"

namespace boats {

// An outward link needs its own address and the probe's host; one that lacks either is left out of the scenes.
inline bool CanLinkTo(const std::string& address) { return !address.empty() && !Settings::Current().probeHost.empty(); }

// Probes the connection, then runs `action`, or else shows `alert`.
void WhenConnected(Action action, Handle<BasePopup> alert);

}  // namespace boats
