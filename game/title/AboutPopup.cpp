/*
 * Fills the about popup and opens the web pages behind its buttons. Start sets the texts, has
 * ShowLinks match the buttons to the addresses in GameSettings, and then spreads the rows. Clicks
 * arrive in PerformClickActionsPopup, which picks the page by the name of the clicked object and
 * reads its address from the same settings.
 */
#include "game/title/AboutPopup.h"

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "game/core/GameSettings.h"
#include "game/core/GeneralFunctions.h"
#include "game/screens/MyButton.h"
#include "game/screens/ScreenParts.h"
#include "game/text/TextLoaderManager.h"
#include "game/title/PopupBody.h"

REGISTER_COMPONENT(AboutPopup);

namespace {
constexpr engine::Color kBrandRed{0.90588236f, 0.18039216f, 0.09803922f};
constexpr engine::Color kBrandSilver{0.8235294f, 0.85882354f, 0.8901961f};
}  // namespace

void AboutPopup::Fields(engine::FieldVisitor& v) {
  v.Field("titleText", titleText);
  v.Field("privacyPolicyText", privacyPolicyText);
  v.Field("tarvikTextText", tarvikTextText);
  v.Field("youtubeText", youtubeText);
  v.Field("tarvikButton", tarvikButton);
  v.Field("facebookButton", facebookButton);
  v.Field("instagramButton", instagramButton);
  v.Field("youtubeButton", youtubeButton);
  v.Field("privacyPolicyButton", privacyPolicyButton);
  v.Field("socialRow", socialRow);
  v.Field("body", body);
}

void AboutPopup::Start() {
  // The base popup is set up first, before this class fills in its own texts.
  GenericPopup::Start();
  SetText(titleText, TextLoaderManager::Upper(TextIds::About));
  // Two coloured pieces are joined into one string, so a single text element shows both colours.
  SetText(youtubeText, GeneralFunctions::ColoredText("YOU", engine::Color::White()) +
                           GeneralFunctions::ColoredText("TUBE", kBrandRed));
  SetText(privacyPolicyText, TextLoaderManager::Upper(TextIds::PrivacyPolicy));
  SetText(tarvikTextText,
          GeneralFunctions::ColoredText("TAR", kBrandRed) + GeneralFunctions::ColoredText("VIK", kBrandSilver));
  // Runs before SpreadRows so that it is settled which rows are shown when they are laid out.
  ShowLinks();
  PopupBody::SpreadRows(body.get());
}

void AboutPopup::ShowLinks() {
  const GameSettings& pages = GameSettings::Get();
  // A button that opens nothing is worse than no button.
  SetActive(facebookButton, !pages.facebookPageUrl.empty());
  SetActive(instagramButton, !pages.instagramPageUrl.empty());
  SetActive(youtubeButton, !pages.youtubeChannelUrl.empty());
  // The row stays as long as one of its three pages has an address. With only the YouTube one set,
  // the row and that button show and the other two are hidden.
  SetActive(socialRow, !(pages.facebookPageUrl.empty() && pages.instagramPageUrl.empty() &&
                         pages.youtubeChannelUrl.empty()));
  SetActive(privacyPolicyButton, !pages.privacyPolicyUrl.empty());
  // This button stays visible without an address and only stops reacting. A missing button, or one
  // without MyButton, is skipped.
  if (auto* maker = tarvikButton ? tarvikButton->GetComponent<MyButton>() : nullptr)
    maker->SetInteractable(!pages.makerWebsiteUrl.empty());
}

void AboutPopup::PerformClickActionsPopup(engine::GameObject* button, int id) {
  GenericPopup::PerformClickActionsPopup(button, id);
  const GameSettings& pages = GameSettings::Get();
  // The object's name decides the action, so renaming a button in the template means changing it
  // here too. The button must not be null, and a name not listed does nothing beyond the base
  // class's handling.
  const std::string& name = button->name();
  if (name == "CloseButton")
    ClosePopup(true, nullptr);
  else if (name == "TarvikButton")
    GameSettings::OpenPage(pages.makerWebsiteUrl);
  else if (name == "FacebookButton")
    GameSettings::OpenPage(pages.facebookPageUrl);
  else if (name == "InstagramButton")
    GameSettings::OpenPage(pages.instagramPageUrl);
  else if (name == "YoutubeButton")
    GameSettings::OpenPage(pages.youtubeChannelUrl);
  else if (name == "PrivacyPolicyButton")
    GameSettings::OpenPage(pages.privacyPolicyUrl);
}
