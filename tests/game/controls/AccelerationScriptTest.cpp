/*
 * Checks how an engine lever settles when released, ignores touches while locked, and copes with
 * having no slider.
 */
#include "engine/ui/PointerEventData.h"
#include "game/controls/ControlsFixture.h"

namespace {

using AccelerationScriptTest = ControlsFixture;

TEST_F(AccelerationScriptTest, LetGoStrictlyInsideTheDeadBandTheLeverSnapsToStop) {
  struct Case {
    float released, expected;
  };
  // The band ends at 0.2 and excludes it: -0.199 snaps to 0, while 0.2 and -0.2 stay.
  const Case cases[] = {{0.15f, 0}, {-0.199f, 0}, {0.2f, 0.2f}, {-0.2f, -0.2f}, {0.7f, 0.7f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.released);
    mainLever->SetInput(c.released);
    engine::ui::PointerEventData up;
    mainLever->OnPointerUp(up);
    EXPECT_FLOAT_EQ(mainLever->GetInput(), c.expected);
  }
}

TEST_F(AccelerationScriptTest, ALockedLeverKeepsItsValueWhenTouched) {
  // 0.1 lies inside the dead band, so a locked lever that still handled the release would snap to
  // 0, and one that followed the finger would read 0.6.
  mainLever->SetInput(0.1f);
  mainLever->DisableInput();
  FingerDown(0, OnLever(mainLever, 0.6f));
  FingerUp(0);
  EXPECT_FLOAT_EQ(mainLever->GetInput(), 0.1f);

  mainLever->EnableInput();
  FingerDown(0, OnLever(mainLever, 0.6f));
  FingerUp(0);
  EXPECT_NEAR(mainLever->GetInput(), 0.6f, 1e-4f);
}

TEST_F(AccelerationScriptTest, ALeverWithoutASliderReadsZeroAndWarns) {
  auto* bare = engine::GameObject::Create("Bare")->AddComponent<AccelerationScript>();
  // The start value 0.5 has no slider to go to, so the lever reads 0, and EnableInput leaves it
  // locked.
  bare->Initialize(0.5f);
  bare->DisableInput();
  bare->EnableInput();
  EXPECT_EQ(bare->GetInput(), 0);
  EXPECT_TRUE(bare->IsLocked());
  EXPECT_TRUE(engine::Log::Contains("\"Bare\": no Slider", engine::LogLevel::Warning));
}

}  // namespace
