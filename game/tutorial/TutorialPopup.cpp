/*
 * Runs a lesson card from its template data. Start fills the texts and hides the hands and the
 * anchor copy; once the popup is enabled, the hands are pointed at their controls and the copy is
 * laid over the real anchor button. Close marks the card as closed and starts closing it, and
 * OnDestroy then runs the follow-up named by afterClose. The closed_ flag links the two, so a card
 * that was not closed through Close has no follow-up.
 */
#include "game/tutorial/TutorialPopup.h"

#include <glm/matrix.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/ui/Affine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/controls/InGameInterface.h"
#include "game/core/EnumField.h"
#include "game/screens/AssetsLoaderManager.h"
#include "game/screens/MyButton.h"
#include "game/text/TextLoaderManager.h"
#include "game/tutorial/TutorialHand.h"
#include "game/voyage/LevelManager.h"

REGISTER_COMPONENT(TutorialPopup);

namespace {
const engine::Color kAnchorCopyColor(0.94509804f, 0.2f, 0.2f, 1);
}

void TutorialLine::Fields(engine::FieldVisitor& v) {
  v.Field("text", text);
  v.Field("textId", textId);
  v.Field("upperCase", upperCase);
}

void TutorialPopup::Fields(engine::FieldVisitor& v) {
  v.Field("lines", lines);
  v.Field("hands", hands);
  v.Field("anchorCopy", anchorCopy);
  EnumField(v, "afterClose", afterClose);
}

void TutorialPopup::Start() {
  GenericPopup::Start();
  for (const TutorialLine& line : lines)
    if (auto* text = line.text.get()) text->SetText(TextLoaderManager::GetText(line.textId, line.upperCase));
  for (auto& hand : hands)
    if (hand) hand->Hide();
  if (MyButton* copy = anchorCopy.get()) copy->gameObject()->SetActive(false);
}

void TutorialPopup::EnablePopup() {
  GenericPopup::EnablePopup();
  // The hands' paths are searched under the popup's parent, or under the current interface when it
  // has none.
  engine::GameObject* screen = parent() ? parent()->gameObject() : AssetsLoader()->GetCurrentInterface();
  for (auto& hand : hands)
    if (hand) hand->PointAt(screen);
  ShowAnchorCopy();
}

// The copy lies exactly over the real anchor button, so the player taps where the
// anchor always is.
void TutorialPopup::ShowAnchorCopy() {
  MyButton* copy = anchorCopy.get();
  auto* level = LevelManager::Instance();
  InGameInterface* driving = level ? level->inGameInterface.get() : nullptr;
  engine::GameObject* real = driving ? driving->GetAnchorButton() : nullptr;
  // Outside a voyage, or when the driving interface offers no anchor button, the copy stays hidden
  // as Start left it.
  if (!copy || !real) return;
  using engine::ui::RectTransform;
  copy->gameObject()->SetActive(true);
  copy->SetInteractable(true);
  engine::GameObject* holder = copy->gameObject()->parentObject();
  if (auto* rect = copy->GetComponent<RectTransform>(); rect && holder) {
    const RectTransform::Geometry into = RectTransform::Resolve(*holder);
    const RectTransform::Geometry from = RectTransform::Resolve(*real);
    // The same change of space as in TutorialHand: the real button's rectangle goes by way of the
    // screen into the space of the copy's holder.
    rect->SetRectInParent(into.rect,
                          engine::ui::Affine::Bounds(glm::inverse(into.toScreen) * from.toScreen, from.rect));
  }
  if (auto* face = copy->targetGraphic()) face->SetColor(kAnchorCopyColor);
  // The state is looked up first, so a copy whose animator has no Pulse simply stays still.
  if (auto* animator = copy->GetComponent<engine::Animator>(); animator && animator->HasState("Pulse"))
    animator->Play("Pulse");
}

void TutorialPopup::PerformClickActionsPopup(engine::GameObject* button, int id) {
  GenericPopup::PerformClickActionsPopup(button, id);
  // The copy is compared as an object and not by name, so it closes the card whatever it is
  // called.
  if (button->name() == "CloseButton" || (anchorCopy && button == anchorCopy->gameObject())) Close();
}

void TutorialPopup::Close() {
  if (closed_) return;
  // Set before ClosePopup, because OnDestroy reads it; the test above makes a second tap or a back
  // key during the closing do nothing.
  closed_ = true;
  for (auto& hand : hands)
    if (hand) hand->Hide();
  ClosePopup(true, nullptr);
}

void TutorialPopup::OnDestroy() {
  GenericPopup::OnDestroy();
  // A card swept away with its scene leads nowhere.
  if (closed_) LeadOn();
}

// Runs while the card is being destroyed, when the voyage may be gone already; without a
// LevelManager there is nothing to lead on to.
void TutorialPopup::LeadOn() {
  LevelManager* level = LevelManager::Instance();
  if (!level) return;
  switch (afterClose) {
    case TutorialAfterClose::Nothing: break;
    case TutorialAfterClose::SkipToDestination: level->SkipToDestination(); break;
    case TutorialAfterClose::DropTheAnchor: level->DropTheAnchor(); break;
    case TutorialAfterClose::CompleteJob: level->LevelComplete(); break;
    // The voyage is paused only when the popup really opened. Otherwise the ship would stand still
    // with no popup on screen to close.
    case TutorialAfterClose::OpenSpeedBoost:
      if (InGameInterface* driving = level->inGameInterface.get(); driving && driving->OpenPopup("SpeedBoostPopup"))
        level->GamePause(false);
      break;
  }
}
