/*
 * Stands in for the maker's server and the device's network, and works the parents' popups. A
 * `Maker` replaces settings and platform hooks shared by the whole process, so one should live at
 * a time, and for as long as the game may open an address.
 */
#include "support/parent_steps.h"

#include <thread>

#include "common/settings.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/platform.h"
#include "shell/popups/parent_gate_numbers.h"
#include "shell/popups/ui_controller.h"

namespace boats {

Maker::Maker() {
  // Replaces the whole record, so fields not named here fall back to their defaults.
  Settings::Current() = {.probeHost = server.Host(),
                         .bannerList = server.Url("/banners"),
                         .storeUrl = "https://store.example/boats",
                         .privacyUrl = "https://maker.example/privacy",
                         .termsUrl = "https://maker.example/terms",
                         .supportMail = "help@maker.example"};
  server.Answer("/internet", {204});
  Device::forcedReachability = NetworkReachability::ViaLocalNetwork;
  // Holds a pointer to this object, so the destructor must take it out. True tells the game that
  // the address was opened.
  Platform::urlOpener = [this](const std::string& url) {
    opened.push_back(url);
    return true;
  };
}

Maker::~Maker() {
  // Goes back to defaults, not to what was set before.
  Settings::Current() = {};
  Device::forcedReachability.reset();
  Platform::urlOpener = nullptr;
}

// Doubled braces are literal ones in the format. No banners give an empty list, which is still an
// answer.
void Maker::OfferBanners(const std::vector<std::pair<std::string, std::string>>& banners) {
  std::vector<std::string> groups;
  for (const auto& [picture, link] : banners) {
    groups.push_back(fmt::format(R"({{"bannersLocalized": [{{"language": "en", "imagePath": "{}", "url": "{}"}}]}})",
                                 picture.starts_with('/') ? server.Url(picture) : picture, link));
  }
  server.Answer("/banners", {.body = fmt::format(R"({{"marketingBannersLocolized": [{}]}})", fmt::join(groups, ","))});
}

std::string PngOf(std::string_view picture) {
  const ScratchFolder folder;
  Texture::Find(picture).SavePng(folder.Path() / "picture.png");
  const Bytes bytes = ReadWholeFile(folder.Path() / "picture.png").value();
  return {bytes.begin(), bytes.end()};
}

void AwaitNetwork(Stage& stage, std::string_view what, const std::function<bool()>& condition) {
  stage.Await(
      what,
      [&] {
        // Frames alone pass faster than real time, so each check gives the server's replies a
        // moment to arrive.
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
        return condition();
      },
      60);
}

void TapAndSettle(Stage& stage, const Spot& spot) {
  stage.Tap(spot);
  stage.Wait(0.6f);
}

void AnswerGate(Stage& stage, bool rightly) {
  const auto gate = UIController::instance->parentGateNumber;
  if (!gate->object.ActiveSelf()) throw std::runtime_error("the gate is not open");
  const std::string& question = gate->_questionText->text;
  // Each number is read up to the first character that is no digit: "12 + 5" gives 12, then 5 from
  // after the plus, so 17.
  const int sum = std::stoi(question) + std::stoi(question.substr(question.find('+') + 1));
  // For a wrong answer, takes the first that differs from the sum.
  TapAndSettle(stage, *std::ranges::find_if(gate->_answersText,
                                            [&](auto text) { return (std::stoi(text->text) == sum) == rightly; }));
}

}  // namespace boats
