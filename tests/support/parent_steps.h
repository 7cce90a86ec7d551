#pragma once

#include "engine/platform/scratch_folder.h"
#include "support/player.h"
#include "support/test_server.h"

namespace boats {

// The maker's server on loopback, with every address in the Settings pointing at it. While it lives the device is
// online, and what the game would hand to the browser or the mail app is collected.
class Maker {
 public:
  Maker();
  ~Maker();

  // A list with a group for each (picture, link) pair; a picture that starts with a slash is on this server.
  void OfferBanners(const std::vector<std::pair<std::string, std::string>>& banners);

  TestServer server;
  std::vector<std::string> opened;
};

// The bytes of a PNG file of one of our drawings.
std::string PngOf(std::string_view picture);
// Lets frames pass in real time, as the network needs. Throws after a few seconds.
void AwaitNetwork(Stage& stage, std::string_view what, const std::function<bool()>& condition);
// Taps and waits for the popups to stop moving.
void TapAndSettle(Stage& stage, const Spot& spot);
// The gate must be open.
void AnswerGate(Stage& stage, bool rightly);

}  // namespace boats
