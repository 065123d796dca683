/*
 * Checks how materials get from JSON files and templates onto renderers: sharing, overriding and
 * error reporting. Tests write material files as assets, build a Crate template that refers to
 * them, and read the result through the instance's MeshRenderer. Loaded materials stay in a cache
 * that would outlive a test and hide a newly written file, so it is emptied before and after each
 * one.
 */
#include <gtest/gtest.h>

#include "../ResourceFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::MeshRenderer;

namespace {

class MaterialTest : public ResourceFixture {
 protected:
  void SetUp() override {
    ResourceFixture::SetUp();
    Material::ClearCache();
  }
  void TearDown() override {
    Material::ClearCache();
    ResourceFixture::TearDown();
  }

  // Splices the JSON array given as text into a template with a box mesh, and returns the renderer
  // of a fresh instance. The result is null when the template can't be loaded, so callers assert
  // on it first.
  MeshRenderer* FromTemplate(const std::string& materials) {
    Asset("Props/Crate", R"({"name": "Crate", "components": [{"type": "MeshFilter", "mesh": "gen:box"},
                             {"type": "MeshRenderer", "materials": )" + materials + "}]}");
    auto original = engine::Resources::LoadTemplate("Props/Crate");
    return original ? engine::Instantiate(*original)->GetComponent<MeshRenderer>() : nullptr;
  }
};

TEST_F(MaterialTest, ARenderersColourChangeStaysWithThatRenderer) {
  Asset("Materials/Hull", R"({"shader": "Lit", "colors": [{"name": "_Color", "value": [0, 0, 1, 1]}],
                              "floats": [{"name": "_Emission", "value": 0.5}]})");
  MeshRenderer* a = FromTemplate(R"([{"file": "Materials/Hull"}])");
  MeshRenderer* b = FromTemplate(R"([{"file": "Materials/Hull"}])");
  ASSERT_TRUE(a && b) << Errors();
  ASSERT_EQ(a->sharedMaterial(), b->sharedMaterial()) << "a material file is shared until someone changes it";

  // material() gives this renderer its own copy on first use and puts it in place of the shared
  // one, so from here on a's sharedMaterial() returns the copy.
  a->material()->SetColor(Color(1, 0, 0));
  a->material()->SetFloat("_Emission", 1);
  EXPECT_EQ(a->sharedMaterial()->color(), Color(1, 0, 0));
  for (const Material* untouched : {b->sharedMaterial().get(), Material::Load("Materials/Hull").get()}) {
    EXPECT_EQ(untouched->color(), Color(0, 0, 1));
    EXPECT_FLOAT_EQ(untouched->GetFloat("_Emission"), 0.5f);
  }
  EXPECT_EQ(a->material(), a->material()) << "the own copy is made once";
}

TEST_F(MaterialTest, InlinePropertiesOverrideTheFileAndUnsetOnesReadAsTheShaderDefaults) {
  Asset("Materials/Sail", R"({"shader": "Transparent", "colors": [{"name": "_TintColor", "value": [1, 1, 0, 1]}]})");
  // Slot 0 lays one inline colour over the file, while slot 1 names a shader and no file, so its
  // values are the shader's defaults.
  MeshRenderer* r = FromTemplate(
      R"([{"file": "Materials/Sail", "colors": [{"name": "_Color", "value": [0, 1, 0, 0.5]}]}, {"shader": "Water"}])");
  ASSERT_TRUE(r) << Errors();
  ASSERT_EQ(r->materialCount(), 2);
  const Material& sail = *r->sharedMaterial(0);
  EXPECT_EQ(sail.shader().name, "Transparent");
  EXPECT_EQ(sail.color(), Color(0, 1, 0, 0.5f));
  EXPECT_EQ(sail.GetColor("_TintColor"), Color(1, 1, 0));
  EXPECT_EQ(Material::Load("Materials/Sail")->color(), Color::White()) << "the file keeps its own colour";
  EXPECT_FLOAT_EQ(r->sharedMaterial(1)->GetFloat("_WaveHeight"), 1);
  EXPECT_TRUE(r->sharedMaterial(1)->HasProperty("_HorizonColor"));
}

TEST_F(MaterialTest, BrokenMaterialsAreReportedWithTheirFileAndDrawnPlain) {
  struct Case {
    const char* file;     // null: the material file is missing
    const char* logged;   // part of the error
  };
  // The missing-file case has to come first, since the later ones write Materials/Broken and it
  // stays there for the rest of the test.
  for (const Case& c : {Case{nullptr, "Materials/Broken"},
                        Case{R"({"shader": "Shiny"})", "no shader 'Shiny'"},
                        Case{R"({"colors": [{"name": "_Color", "value": "red"}]})", "Materials/Broken"},
                        Case{R"({"glossy": true})", "glossy"}, Case{"[1, 2]", "must be a JSON object"}}) {
    // The cases reuse the same two asset names, and two of them expect the same text, so a
    // leftover error or cached result from the case before could pass for this one's.
    engine::Log::Clear();
    Material::ClearCache();
    engine::Resources::ClearCache();
    if (c.file) Asset("Materials/Broken", c.file);
    MeshRenderer* r = FromTemplate(R"([{"file": "Materials/Broken"}])");
    ASSERT_TRUE(r);
    ASSERT_EQ(r->materialCount(), 1);
    EXPECT_EQ(r->sharedMaterial()->shader().name, "Lit");
    EXPECT_TRUE(engine::Log::Contains(c.logged, engine::LogLevel::Error)) << c.logged << "\n" << Errors();
  }
}

}  // namespace
