/*
 * Shows the social channels with their prize state and handles a press on one of them. Start fills
 * the texts and calls Refresh, which reads from the game status whether a channel's credits were
 * already given. A press goes through SocialReward and then closes the popup, so the blocks are
 * not redrawn after paying.
 */
#include "game/online/SubscribePopup.h"

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EnumField.h"
#include "game/core/GameSettings.h"
#include "game/core/GameStatusTracker.h"
#include "game/online/SocialReward.h"
#include "game/screens/ScreenParts.h"
#include "game/text/TextLoaderManager.h"

REGISTER_COMPONENT(SubscribePopup);

namespace {
std::string Text(const char* id) { return TextLoaderManager::GetText(id, true); }

// Facebook is the default case, so a category without a case of its own also gets the Facebook
// title; CaptionOf works the same way.
std::string TitleOf(FreeCoinsCategory category) {
  switch (category) {
    case FreeCoinsCategory::SubscribeYoutube: return Text("Subscribe") + " " + Text("On") + " YOUTUBE";
    case FreeCoinsCategory::SubscribeInstagram: return Text("FollowUs") + " " + Text("On") + " INSTAGRAM";
    default: return "LIKE " + Text("Us") + " ON FACEBOOK";
  }
}

std::string CaptionOf(FreeCoinsCategory category) {
  switch (category) {
    case FreeCoinsCategory::SubscribeYoutube: return Text("Subscribe");
    case FreeCoinsCategory::SubscribeInstagram: return Text("Follow");
    default: return "LIKE";
  }
}
}  // namespace

void SocialChannel::Fields(engine::FieldVisitor& v) {
  EnumField(v, "category", category);
  v.Field("withPrize", withPrize);
  v.Field("withoutPrize", withoutPrize);
  v.Field("title", title);
  v.Field("caption", caption);
  v.Field("prizeText", prizeText);
  v.Field("status", status);
}

void SubscribePopup::Fields(engine::FieldVisitor& v) {
  v.Field("titleText", titleText);
  v.Field("channels", channels);
  v.Field("subscribedSprite", subscribedSprite);
  v.Field("unsubscribedSprite", unsubscribedSprite);
}

void SubscribePopup::Start() {
  GenericPopup::Start();
  SetText(titleText, Text("Free") + " " + Text("Coins"));
  Refresh();
}

void SubscribePopup::Refresh() {
  for (const SocialChannel& channel : channels) {
    // The game record decides, not the popup, so a prize paid in an earlier session shows as
    // given.
    const bool given = GameStatus()->FreeCoinsWasGived(channel.category);
    SetText(channel.title, TitleOf(channel.category));
    SetText(channel.caption, CaptionOf(channel.category));
    SetText(channel.prizeText, "+" + std::to_string(SocialReward::prize));
    // The two blocks are switched as opposites: with given true, withPrize is hidden and
    // withoutPrize shown.
    SetActive(channel.withPrize, !given);
    SetActive(channel.withoutPrize, given);
    if (auto* image = channel.status.get()) image->SetSprite(given ? subscribedSprite : unsubscribedSprite);
  }
}

void SubscribePopup::PerformClickActionsPopup(engine::GameObject* button, int id) {
  GenericPopup::PerformClickActionsPopup(button, id);
  const std::string& name = button->name();
  const GameSettings& pages = GameSettings::Get();
  // Buttons are told apart by object name, so renaming one in the layout cuts it off from its
  // page.
  if (name == "SubscribeYoutubeButton")
    SocialReward::GrantAndOpen(FreeCoinsCategory::SubscribeYoutube, pages.youtubeChannelUrl);
  else if (name == "FollowUsInstagramButton")
    SocialReward::GrantAndOpen(FreeCoinsCategory::SubscribeInstagram, pages.instagramPageUrl);
  else if (name == "LikeOnFacebookButton")
    SocialReward::GrantAndOpen(FreeCoinsCategory::LikeFacebook, pages.facebookPageUrl);
  else if (name != "CloseButton")
    return;
  // Reached by the three channel buttons and CloseButton; a button with another name has returned
  // above and leaves the popup open.
  ClosePopup(true, nullptr);
}
