#pragma once
#include "game/core/save/SavedProperties.h"
#include "game/harbor/CustomizeScreen.h"

class BoatVisual;

// A livery editor: a working copy of the selected ship's livery previewed on the ship
// on show, stored only when paid for; slots are browsed with wrap-around arrows.
// A stored livery that does not fit the ship is sized to it first.
class CustomizeEditor : public CustomizeScreen {
 public:
  engine::Ref<engine::ui::Text> slotText;
  engine::Ref<engine::GameObject> arrowLeft;
  engine::Ref<engine::GameObject> arrowRight;
  int intCurrentSlot = 0;
  int slotsNumber = 4;
  UpgradeVisual boatUpgradeVisual;  // stored
  UpgradeVisual working;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;

 protected:
  BoatVisual* Visual() const;
  // Puts the working livery on the ship on show.
  void Preview();
  void Store();
  void Discard() override;
  bool ScreenActions(const std::string& name) override;
  // Before the slot moves: what was not applied is dropped (the flag editor keeps
  // browsing instead).
  virtual void LeavingSlot() { Discard(); }
  // After the slot moved; the editor refreshes its control.
  virtual void SlotChanged() {}
  virtual bool EditorActions(const std::string& name) = 0;
  virtual int Slots() const = 0;

 private:
  void NormalizeLivery();
};
