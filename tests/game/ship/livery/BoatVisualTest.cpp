/*
 * Paints instantiated ship templates with liveries and reads the result back from renderers, text
 * meshes and the log. Each test takes fresh visuals from the fixture, applies an UpgradeVisual
 * built by Livery() and then looks the parts up by path. kColors holds one colour per hull
 * material in slot order, so it serves both as the input and as the expected state of the hull.
 */
#include <gtest/gtest.h>

#include "engine/render/TextureLoader.h"
#include "game/ship/livery/LiveryFixture.h"

namespace {

using engine::Color;

// The engine's colour and the livery's colour are different types, so the channels are compared
// one by one, with a few units of float rounding allowed.
void ExpectColor(const Color& actual, const CustomColor& expected) {
  EXPECT_FLOAT_EQ(actual.r, expected.r);
  EXPECT_FLOAT_EQ(actual.g, expected.g);
  EXPECT_FLOAT_EQ(actual.b, expected.b);
  EXPECT_FLOAT_EQ(actual.a, expected.a);
}

// The flag list passed on holds the house flag and the worn one, so with the default flag Tarvik
// stands in it twice.
UpgradeVisual Livery(std::vector<CustomColor> colors, std::vector<TextBodyProperties> words = {},
                     FlagsEnum flag = FlagsEnum::Tarvik) {
  return UpgradeVisual(std::move(colors), std::move(words), flag, {FlagsEnum::Tarvik, flag});
}

const std::vector<CustomColor> kColors = {{0.1f, 0.2f, 0.3f, 1},  {0.4f, 0.5f, 0.6f, 1}, {0.7f, 0.8f, 0.9f, 1},
                                          {0.9f, 0.1f, 0.1f, 1},  {0.1f, 0.9f, 0.1f, 1}, {0.3f, 0.3f, 0.3f, 1}};

using BoatVisualTest = LiveryFixture;

TEST_F(BoatVisualTest, HullColoursGoToTheirSlotsAndSmallPartsWithoutReachingOtherShips) {
  BoatVisual* painted = Visual(BoatName::Tanker_Ship_0);
  // A second ship from the same template would show the new paint if the two instances shared
  // their materials.
  BoatVisual* other = Visual(BoatName::Tanker_Ship_0);
  ASSERT_TRUE(painted && other);
  const std::vector<CustomColor> original = other->BodyColors();

  painted->UpdateVisualUpgrades(Livery(kColors));

  engine::MeshRenderer* hull = Renderer(*painted, "Graphic/Body");
  ASSERT_TRUE(hull);
  ASSERT_EQ(hull->materialCount(), int(kColors.size()));
  for (int k = 0; k < hull->materialCount(); ++k) ExpectColor(hull->material(k)->color(), kColors[size_t(k)]);
  // The staff is a small part of the superstructure slot.
  ExpectColor(Renderer(*painted, "Graphic/FlagStaff")->material()->color(), kColors[2]);
  EXPECT_EQ(painted->BodyColors(), kColors);
  EXPECT_EQ(other->BodyColors(), original);
  // If the template already had these colours, the two checks above would hold without any
  // painting.
  EXPECT_NE(original, kColors);
  EXPECT_EQ(Errors(), "");
}

TEST_F(BoatVisualTest, OnlyAMaterialNamedAfterASlotColoursSmallParts) {
  BoatVisual* visual = Visual(BoatName::Cruise_Ship_2);
  ASSERT_TRUE(visual);
  engine::MeshRenderer* staff = Renderer(*visual, "Graphic/FlagStaff");
  const Color before = staff->material()->color();
  struct Case {
    const char* materialName;
    bool colours;
  };
  // The staff follows slot 2, so a name with Material3 leaves it alone, while Material2 counts
  // wherever it stands in the name.
  for (const Case& c : {Case{"Deck", false}, Case{"Funnel_Material3", false}, Case{"Material2", true},
                        Case{"Upper_Material2_Gloss", true}}) {
    SCOPED_TRACE(c.materialName);
    // Without this reset the fourth case would find the colour left by the third and pass even if
    // nothing was painted.
    staff->material()->SetColor(before);
    engine::Material material;
    material.name = c.materialName;
    material.SetColor({0.2f, 0.4f, 0.6f, 1});
    visual->ColorPlaneSmallComponents(material);
    EXPECT_EQ(staff->material()->color() == material.color(), c.colours);
  }
}

TEST_F(BoatVisualTest, HullWordsShowTheWordInItsUnscaledColourOnBothSides) {
  BoatVisual* visual = Visual(BoatName::Container_Ship_3);
  ASSERT_TRUE(visual);
  visual->UpdateVisualUpgrades(Livery(kColors, {{TextPosition::Body, "AURORA", {255, 51, 0, 255}}}));
  for (const char* side : {"Starboard", "Port"}) {
    SCOPED_TRACE(side);
    engine::TextMesh* word = Word(*visual, side);
    ASSERT_TRUE(word);
    EXPECT_EQ(word->text, "AURORA");
    // Word colours are given in 0..255 and shown in 0..1, so 51 becomes 51 / 255 = 0.2.
    ExpectColor(word->color, {1, 0.2f, 0, 1});
  }

  // A livery without words leaves them as they are; the default word keeps the colour.
  visual->UpdateVisualUpgrades(Livery(kColors));
  EXPECT_EQ(Word(*visual, "Port")->text, "AURORA");
  visual->SetDefaultText();
  EXPECT_EQ(Word(*visual, "Port")->text, "TARVIK");
  ExpectColor(Word(*visual, "Port")->color, {1, 0.2f, 0, 1});
}

TEST_F(BoatVisualTest, FlagTextureFollowsTheLiveryAndTheDefault) {
  BoatVisual* visual = Visual(BoatName::Cruise_Ship_6);
  ASSERT_TRUE(visual);
  engine::MeshRenderer* flag = Renderer(*visual, "Graphic/FlagStaff/Flag");
  ASSERT_TRUE(flag);
  const auto greece = engine::TextureLoader::Load("FlagsTextures/Greece");
  ASSERT_TRUE(greece);

  visual->UpdateVisualUpgrades(Livery(kColors, {}, FlagsEnum::Greece));
  // Textures are compared by identity, so this relies on loading one path twice giving the same
  // texture.
  EXPECT_EQ(flag->material()->mainTexture(), greece);
  visual->SetDefaultFlag();
  EXPECT_EQ(flag->material()->mainTexture(), engine::TextureLoader::Load("FlagsTextures/Tarvik"));

  // A flag value from a damaged save has no picture: logged, and the flag goes blank.
  visual->UpdateVisualUpgrades(Livery(kColors, {}, static_cast<FlagsEnum>(99)));
  EXPECT_EQ(flag->material()->mainTexture(), nullptr);
  EXPECT_NE(Errors().find("FlagsTextures/"), std::string::npos);
}

TEST_F(BoatVisualTest, ColoursBeyondTheHullMaterialsAreSkippedWithAWarning) {
  BoatVisual* visual = Visual(BoatName::Tanker_Ship_1);
  ASSERT_TRUE(visual);
  std::vector<CustomColor> tooMany = kColors;
  // The six colours of kColors have the indices 0 to 5, so this seventh one is the colour 6 named
  // in the warning.
  tooMany.push_back({1, 0, 1, 1});
  visual->UpdateVisualUpgrades(Livery(tooMany));
  EXPECT_EQ(visual->BodyColors(), kColors);
  EXPECT_TRUE(Logged("livery colour 6", engine::LogLevel::Warning));
}

}  // namespace
