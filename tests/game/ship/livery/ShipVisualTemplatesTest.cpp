#include <gtest/gtest.h>

#include "game/ship/livery/LiveryFixture.h"

namespace {

using ShipVisualTemplatesTest = LiveryFixture;

// Every ship can be shown and painted: its template builds cleanly and carries a
// five-slot hull, a word on each side and a flag.
TEST_F(ShipVisualTemplatesTest, EveryShipHasAPaintableVisual) {
  for (int i = 0; i < EnumCount<BoatName>(); ++i) {
    const auto boat = static_cast<BoatName>(i);
    SCOPED_TRACE(std::string(EnumName(boat)));
    engine::Log::Clear();
    BoatVisual* visual = Visual(boat);
    ASSERT_TRUE(visual);
    EXPECT_EQ(Errors(), "");
    ASSERT_FALSE(visual->bodyColor.empty());
    const std::vector<engine::Material*> slots = visual->bodyColor[0]->materials();
    for (int s = 0; s < EnumCount<ColorType>(); ++s)
      EXPECT_NE(slots.at(size_t(s))->name.find(EnumName(static_cast<ColorType>(s))), std::string::npos);
    ASSERT_EQ(visual->bodyTextComponents.size(), 1u);
    EXPECT_EQ(visual->bodyTextComponents[0].texts.size(), 2u);
    for (auto& text : visual->bodyTextComponents[0].texts) EXPECT_TRUE(text);
    ASSERT_EQ(visual->flagRenderer.size(), 1u);
    EXPECT_TRUE(visual->flagRenderer[0]);
    EXPECT_TRUE(visual->boatGraphic && visual->instinatiatePosition);
    engine::DestroyImmediate(visual->gameObject());
  }
}

}  // namespace
