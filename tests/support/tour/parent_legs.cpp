/*
 * Covers the screens meant for parents in two legs. The first goes from the consent screen through
 * the privacy text and the gate to the plain page for parents. The second is given StartMaker,
 * which sets up a server with a banner, and shows that page in several languages before it opens
 * the rate popup.
 */
#include "common/constants_boat.h"
#include "common/settings.h"
#include "engine/text/localization.h"
#include "support/parent_steps.h"
#include "support/tour.h"

namespace boats {
namespace {

const TourLeg kFirstStart("FirstStart", {"consent", "privacy", "parental-gate", "for-parents-plain"},
                          [](Player& player, const TourStop& stop) {
                            player.AwaitScene(ConstantsBoat::mainMenuScene);
                            player.Wait(1.5f);
                            stop("consent");
                            TapAndSettle(player, "PrivacyButton");
                            stop("privacy");
                            TapAndSettle(player, "CloseButton");
                            // Reaching the menu is left until here, since the consent and privacy
                            // stops come first.
                            player.ReachMainMenu();
                            TapAndSettle(player, "ParentsButton");
                            stop("parental-gate");
                            AnswerGate(player, true);
                            stop("for-parents-plain");
                          });

void StartMaker() {
  // Static, because the settings still point to this server after the function returns.
  static Maker maker;
  maker.server.Answer("/ships.png", {.body = PngOf("popups/goodbye")});
  maker.OfferBanners({{"/ships.png", "https://maker.example/ships"}});
  Settings::Current().analyticsHost = maker.server.Host();
}

const TourLeg kLinks(
    "Links", {"banner", "for-parents", "arabic", "hebrew", "japanese", "korean", "rate"},
    [](Player& player, const TourStop& stop) {
      player.ReachMainMenu();
      AwaitNetwork(player, "the banner", [] { return bool(FindObject("Banner")); });
      player.Wait(1.5f);
      stop("banner");
      TapAndSettle(player, "ParentsButton");
      AnswerGate(player, true);
      // English comes last, so its stop is the ordinary page and the rate popup that follows is in
      // English too.
      for (const auto& [code, name] :
           {std::pair{"ar", "arabic"}, {"he", "hebrew"}, {"ja", "japanese"}, {"ko", "korean"}, {"en", "for-parents"}}) {
        Localization::SetLanguage(code);
        player.Wait(0.5f);
        stop(name);
      }
      player.Tap("FeedbackStar");
      AwaitNetwork(player, "the rate popup", [] { return bool(FindObject("RatePopup")); });
      player.Wait(0.6f);
      stop("rate");
    },
    StartMaker);

}  // namespace
}  // namespace boats
