/*
 * Renders small 3-D scenes and checks the pixels where known world points land, along with the
 * renderer's draw and culling counts. A test sets RenderSettings, places objects and a camera in
 * the world, calls Frame, and finds a point's pixel with Seen or At. Settings, quality level and
 * screen size are global, so they are put back after use. Tests that build new objects for each
 * case reset the World first, or the earlier objects would be drawn too.
 */
#include <string>

#include "GLFixture.h"
#include "engine/core/LayerMask.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextMesh.h"

using engine::Camera;
using engine::CameraClearFlags;
using engine::Color;
using engine::GameObject;
using engine::MeshRenderer;
using engine::Renderer;
using engine::RenderSettings;
using engine::Vector3;

namespace {

// Small 3-D scenes drawn by cameras, read back and looked at where their objects are.
class SceneRenderTest : public GLFixture {
 protected:
  // Seen needs the Screen to have the frame's size, or the projected points would miss their
  // pixels. Black ambient light means that a Lit surface shows only the light a test adds.
  void SetUp() override {
    GLFixture::SetUp();
    engine::Screen::SetSize(kWidth, kHeight);
    RenderSettings::Reset();
    RenderSettings::ambientLight = Color::Black();
  }
  void TearDown() override {
    RenderSettings::Reset();
    engine::Screen::SetSize(1920, 1080);
    GLFixture::TearDown();
  }

  // Clears to black, so that any brightness in the frame comes from the scene's objects.
  static Camera* CameraAt(const Vector3& position, const Vector3& target) {
    GameObject* object = GameObject::Create("Camera");
    object->transform()->SetPosition(position);
    object->transform()->LookAt(target);
    auto* camera = object->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::Black();
    return camera;
  }

  // Makes a new material for each shape, so changing one shape's colour or floats leaves the
  // others alone. The mesh is given by its key, which also names the object.
  static MeshRenderer* Shape(const std::string& mesh, const Vector3& position, const Color& color,
                             const std::string& shader = "Lit") {
    GameObject* object = GameObject::Create(mesh);
    object->transform()->SetPosition(position);
    object->AddComponent<engine::MeshFilter>()->mesh = mesh;
    auto* renderer = object->AddComponent<MeshRenderer>();
    auto material = std::make_shared<engine::Material>(shader);
    material->SetColor(color);
    renderer->SetSharedMaterial(material);
    return renderer;
  }

  // The object stays at the origin, so looking at the point given by direction turns it that way;
  // direction needn't have length 1.
  static void Sun(const Vector3& direction) {
    GameObject* object = GameObject::Create("Sun");
    object->transform()->LookAt(direction);
    object->AddComponent<engine::Light>();
  }

  static std::shared_ptr<engine::Image> Frame() { return Draw(engine::DrawList2D{}); }

  // The pixel a world point lands on.
  static Rgb Seen(const engine::Image& frame, const Camera& camera, const Vector3& world) {
    // Screen points count y from the bottom and image rows from the top: y 0 becomes the last row,
    // kHeight - 1.
    const Vector3 p = camera.WorldToScreenPoint(world);
    return At(frame, int(p.x), kHeight - 1 - int(p.y));
  }
};

INSTANTIATE_GL_CONTEXTS(SceneRenderTest);

TEST_P(SceneRenderTest, ALitRedBoxOnAGreyPlaneIsBrighterOnItsSunnySide) {
  RenderSettings::ambientLight = {0.15f, 0.15f, 0.15f};
  // Normalised, this direction meets the left face with a cosine of 1 / 1.14 = 0.88 and the front
  // face with 0.2 / 1.14 = 0.18, which is the difference the two sides are tested for.
  Sun({1, -0.5f, 0.2f});  // from the left, a little from behind the viewer
  Shape("gen:box", {0, 0.5f, 0}, {0.9f, 0.1f, 0.1f});
  Shape("gen:plane?size=20", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
  Camera* camera = CameraAt({-4, 3, -6}, {0, 0.5f, 0});
  const auto frame = Frame();
  ASSERT_TRUE(frame);

  const Rgb sunny = Seen(*frame, *camera, {-0.5f, 0.5f, 0.1f}), shaded = Seen(*frame, *camera, {0.1f, 0.5f, -0.5f});
  const Rgb plane = Seen(*frame, *camera, {2, 0, -3});
  for (const Rgb& side : {sunny, shaded}) EXPECT_TRUE(side.r > side.g + 25 && side.r > side.b + 25) << side;
  EXPECT_GT(sunny.r, shaded.r + 60) << "sunny " << sunny << ", shaded " << shaded;
  EXPECT_TRUE(std::abs(plane.r - plane.g) < 12 && std::abs(plane.g - plane.b) < 12 && plane.g > 60) << plane;
  EXPECT_EQ(Renderer::stats().drawCalls, 2);
}

// Below the richest quality the sun is worked out at the vertices: a flat face looks the
// same, a lamp's pool of light and the fog on a big face still show, and the back of a
// two-sided face is lit from its own side.
TEST_P(SceneRenderTest, CheaperQualityLevelsLightAndFogAlmostAsTheRichestDoes) {
  RenderSettings::ambientLight = {0.15f, 0.15f, 0.15f};
  RenderSettings::fog = true;
  RenderSettings::fogColor = {0.2f, 0.3f, 0.9f};
  RenderSettings::fogStartDistance = 4;
  RenderSettings::fogEndDistance = 30;
  Sun({1, -0.5f, 0.2f});
  Shape("gen:box", {0, 0.5f, 0}, {0.9f, 0.1f, 0.1f});
  Shape("gen:plane?size=20", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
  MeshRenderer* sheet = Shape("gen:plane?size=2", {-2, 1.5f, 2}, {0.2f, 0.8f, 0.2f});
  sheet->transform()->SetEulerAngles({180, 0, 0});  // its back faces up, towards the sun and the camera
  sheet->material()->SetFloat("_Cull", 0);
  GameObject* lamp = GameObject::Create("Lamp");
  // Hangs 0.6 above the plane, so the spot below it is lit, while (1, 0, -3) is about 2.09 away
  // and just out of the range of 2.
  lamp->transform()->SetPosition({3, 0.6f, -3});
  auto* light = lamp->AddComponent<engine::Light>();
  light->type = engine::LightType::Point;
  light->range = 2;
  light->color = {1, 0.9f, 0.2f};
  light->intensity = 2;
  Camera* camera = CameraAt({-4, 3, -6}, {0, 0.5f, 0});

  const Vector3 sunny{-0.5f, 0.5f, 0.1f}, shaded{0.1f, 0.5f, -0.5f}, pool{3, 0, -3}, far{2, 0, 6}, back{-2, 1.5f, 2};
  std::vector<Rgb> seen[2];
  // Level 2 fills seen[1] and level 1 fills seen[0], from the same scene, so any difference comes
  // from the quality alone.
  for (int level : {2, 1}) {
    engine::QualitySettings::SetQualityLevel(level);
    const auto frame = Frame();
    ASSERT_TRUE(frame) << Errors();
    for (const Vector3& point : {sunny, shaded, pool, far, back}) seen[level - 1].push_back(Seen(*frame, *camera, point));
  }
  // Besides leaving later tests at level 1, this makes the extra Frame below run at the level
  // seen[0] was taken at.
  engine::QualitySettings::SetQualityLevel(1);
  const char* names[] = {"sunny side", "shaded side", "lamp's pool", "fogged plane", "two-sided back"};
  for (size_t i = 0; i < seen[0].size(); ++i) {
    const Rgb cheap = seen[0][i], rich = seen[1][i];
    EXPECT_TRUE(std::abs(cheap.r - rich.r) <= 12 && std::abs(cheap.g - rich.g) <= 12 && std::abs(cheap.b - rich.b) <= 12)
        << names[i] << ": " << cheap << " against " << rich;
  }
  const Rgb pooled = seen[0][2];
  EXPECT_GT(pooled.r, Seen(*Frame(), *camera, {1, 0, -3}).r + 40) << "the lamp lights the plane between its corners";
  EXPECT_GT(seen[0][4].g, seen[0][4].r + 60) << "the sun on the sheet's back";
}

TEST_P(SceneRenderTest, FogTurnsFarThingsToItsColour) {
  struct Case {
    bool fog;
    float distance;
    Rgb expected;
  };
  // Fog grows evenly from 10 to 100: at 55 it is (55 - 10) / 90 = 0.5, which mixes white and green
  // to (128, 255, 128), and at 150 it is complete. The box's near face is half a unit closer,
  // which the margin of 8 absorbs.
  for (const Case& c : {Case{false, 150, {255, 255, 255}}, Case{true, 150, {0, 255, 0}}, Case{true, 55, {128, 255, 128}}}) {
    engine::World::Get().Reset();
    RenderSettings::fog = c.fog;
    RenderSettings::fogColor = {0, 1, 0};
    RenderSettings::fogStartDistance = 10;
    RenderSettings::fogEndDistance = 100;
    Shape("gen:box?x=200&y=200&z=1", {0, 0, c.distance}, Color::White(), "Unlit");
    CameraAt({0, 0, 0}, {0, 0, 1})->farClipPlane = 500;
    const Rgb seen = At(*Frame(), kWidth / 2, kHeight / 2);
    EXPECT_NEAR(seen.r, c.expected.r, 8) << "fog " << c.fog << " at " << c.distance << ": " << seen;
    EXPECT_NEAR(seen.g, c.expected.g, 8) << "fog " << c.fog << " at " << c.distance << ": " << seen;
  }
}

TEST_P(SceneRenderTest, CullingSkipsWhatTheCameraCantOrShouldntSee) {
  const int small = engine::LayerMask::NameToLayer("PropsSmall");
  struct Case {
    Vector3 position;
    int layer;
    int drawn, byFrustum, byDistance;
  };
  // The small layer ends at 35, so its box is drawn at 20 and dropped at 50, while layer 0 still
  // shows at 50. A box behind the camera, or 80 to the side at depth 10, falls to the frustum and
  // is counted there alone.
  for (const Case& c : {Case{{0, 0, 20}, small, 1, 0, 0}, Case{{0, 0, 50}, small, 0, 0, 1},
                        Case{{0, 0, 50}, 0, 1, 0, 0}, Case{{0, 0, -10}, 0, 0, 1, 0}, Case{{80, 0, 10}, 0, 0, 1, 0}}) {
    engine::World::Get().Reset();
    MeshRenderer* box = Shape("gen:box", c.position, Color::White(), "Unlit");
    box->gameObject()->SetLayer(c.layer);
    CameraAt({0, 0, 0}, {0, 0, 1})->layerCullDistances[size_t(small)] = 35;
    const Rgb middle = At(*Frame(), kWidth / 2, kHeight / 2);
    const auto& stats = Renderer::stats();
    const std::string where = "box at z " + std::to_string(c.position.z) + " x " + std::to_string(c.position.x);
    EXPECT_EQ(stats.drawCalls, c.drawn) << where;
    EXPECT_EQ(stats.culledByFrustum, c.byFrustum) << where;
    EXPECT_EQ(stats.culledByDistance, c.byDistance) << where;
    // Only a box straight ahead can cover the middle pixel, so the others are judged by the
    // counts.
    if (c.position.x == 0 && c.position.z > 0) {
      EXPECT_EQ(middle.r > 200, c.drawn == 1) << where << ": " << middle;
    }
  }
}

TEST_P(SceneRenderTest, WaterIsBlueNearbyAndTakesTheHorizonColourFarOff) {
  GameObject* water = GameObject::Create("Water");
  water->AddComponent<engine::MeshFilter>()->mesh = "gen:plane?size=1000&segments=100";
  auto material = std::make_shared<engine::Material>("Water");
  // A pink unlike the blue of the near water and the sky, so that seeing it far off shows where it
  // came from.
  material->SetColor("_HorizonColor", {0.9f, 0.3f, 0.6f});
  water->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
  Sun({0.3f, -0.5f, -1});
  Camera* camera = CameraAt({0, 5, 0}, {0, 5 - std::tan(0.087f), 1});  // 5 degrees down
  camera->clearFlags = CameraClearFlags::Skybox;
  camera->farClipPlane = 300;
  const auto frame = Frame();
  ASSERT_TRUE(frame);

  const Rgb near = At(*frame, kWidth / 2, kHeight - 4), far = At(*frame, kWidth / 2, 80);
  EXPECT_TRUE(near.b > near.r + 20 && near.b >= near.g) << near;
  EXPECT_TRUE(far.r > far.g + 60 && far.r > far.b) << far;
  const Rgb sky = At(*frame, kWidth / 2, 4);
  EXPECT_TRUE(sky.b > 150 && sky.b > sky.r + 40) << "the default sky above: " << sky;
}

// Stars are drawn only when the sky's star colour shows: by day the sky has none to cost.
TEST_P(SceneRenderTest, TheNightSkyHasStarsAndTheDaySkyNone) {
  RenderSettings::skybox = std::make_shared<engine::Material>("Skybox");
  Camera* camera = CameraAt({0, 0, 0}, {0, 1, 1});
  camera->clearFlags = CameraClearFlags::Skybox;
  for (float stars : {0.0f, 1.0f}) {
    RenderSettings::skybox->SetColor("_StarColor", {1, 1, 1, stars});
    const auto frame = Frame();
    ASSERT_TRUE(frame);
    int bright = 0;
    // Counts pixels more than 40 brighter than their left neighbour. The smooth day sky has no
    // such steps, so its count is exactly 0; a star adds one for each row in which it stands out.
    for (int y = 0; y < kHeight / 2; ++y)
      for (int x = 1; x < kWidth; ++x) bright += At(*frame, x, y).luma() > At(*frame, x - 1, y).luma() + 40;
    if (stars == 0)
      EXPECT_EQ(bright, 0);
    else
      EXPECT_GT(bright, 20);
  }
}

TEST_P(SceneRenderTest, EmissionSetByNameLightsUpAnUnlitScene) {
  MeshRenderer* box = Shape("gen:box?x=4&y=4&z=1", {0, 0, 5}, Color::White());
  CameraAt({0, 0, 0}, {0, 0, 1});
  for (float emission : {0.0f, 1.0f}) {
    // There is no light and the ambient is black, so emission is all that can show. At 1 it gives
    // the emission colour itself: 0.8 * 255 = 204 for green and 0.4 * 255 = 102 for blue.
    box->material()->SetFloat("_Emission", emission);
    box->material()->SetColor("_EmisColor", {1, 0.8f, 0.4f});
    const Rgb seen = At(*Frame(), kWidth / 2, kHeight / 2);
    if (emission == 0) {
      EXPECT_LT(seen.luma(), 10) << seen;
    } else {
      EXPECT_TRUE(seen.r > 240 && seen.g > 190 && seen.g < 220 && seen.b < 120) << seen;
    }
  }
}

TEST_P(SceneRenderTest, LinesParticlesAndTextDrawAfterTheMeshes) {
  auto* line = GameObject::Create("Line")->AddComponent<engine::LineRenderer>();
  line->SetPositions({{-1, -0.5f, 5}, {1, -0.5f, 5}});
  line->width = 0.2f;
  auto* particles = GameObject::Create("Puff")->AddComponent<engine::ParticleSystem>();
  particles->transform()->SetPosition({1, 0.5f, 6});
  // Five particles of one system are still one draw call, so with the line and the text the count
  // is 3.
  particles->Emit(5);
  auto* text = GameObject::Create("Sign")->AddComponent<engine::TextMesh>();
  text->transform()->SetPosition({-1, 0.5f, 4});
  text->text = "Bari";
  text->characterSize = 0.5f;
  Camera* camera = CameraAt({0, 0, 0}, {0, 0, 1});
  const auto frame = Frame();
  ASSERT_TRUE(frame);
  EXPECT_EQ(Renderer::stats().drawCalls, 3) << Errors();
  EXPECT_GT(Seen(*frame, *camera, {0, -0.5f, 5}).luma(), 200) << "the line";
  EXPECT_GT(Seen(*frame, *camera, {1, 0.5f, 6}).luma(), 100) << "the middle of the puff";
}

}  // namespace
