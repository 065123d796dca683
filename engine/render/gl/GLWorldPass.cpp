/*
 * Draws one camera's view in a fixed order: clear, opaque meshes, sky, then blended meshes. For
 * each mesh the material's shader name and its lights choose a program, and lit variants are
 * compiled on first use and kept. The program in use is remembered in current_, so the uniforms
 * shared by the whole frame are sent only when the program changes. Draw turns depth testing,
 * culling and blending off again at the end for whatever is drawn next.
 */
#include "engine/render/gl/GLWorldPass.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "engine/platform/Screen.h"
#include "engine/render/SkyExtent.h"
#include "engine/render/gl/GLWorldShaders.h"

namespace engine {
namespace {

void SetVector(GLint location, const Vector3& v) { glUniform3f(location, v.x, v.y, v.z); }
void SetVector(GLint location, const Color& c) { glUniform3f(location, c.r, c.g, c.b); }

// Rays this steeply down (a sine) meet the sea within a few eye heights: the sky never shows there.
constexpr float kSkyHiddenBelow = 0.3f;

// Fainter stars than this would not change a pixel.
constexpr float kStarsShowAbove = 0.004f;

// Pixels are lit one by one at the richest quality levels; below, where fill rate is
// short, the directional lights (the leading ones of a draw's list) are worked out at
// the vertices and the pixels interpolate. -1: none at the vertices.
int VertexLights(const std::vector<const LightData*>& lights) {
  // A result of -1 and one of 0 lead to different lit programs, as the number is part of the key
  // in Lit.
  if (QualitySettings::GetQualityLevel() >= 2) return -1;
  // Counting stops at the first light of another type: directional, directional, point gives 2,
  // and the point light is left to the pixels.
  int directional = 0;
  while (directional < int(lights.size()) && lights[size_t(directional)]->type == LightType::Directional) ++directional;
  return directional;
}

// 0 means no fog. The modes are moved up by one so that an enum value of 0 isn't taken for fog
// being off.
float FogModeNumber() {
  if (!RenderSettings::fog) return 0;
  return 1 + float(int(RenderSettings::fogMode));
}

}  // namespace

GLWorldPass::GLWorldPass(GLDialect dialect)
    : dialect_(dialect),
      unlit_("unlit", dialect, GLWorldShaders::MeshVertex(), GLWorldShaders::UnlitFragment(), *Shader::Find("Unlit")),
      water_("water", dialect, GLWorldShaders::WaterVertex(true), GLWorldShaders::WaterFragment(true),
             *Shader::Find("Water")),
      simpleWater_("simple water", dialect, GLWorldShaders::WaterVertex(false), GLWorldShaders::WaterFragment(false),
                   *Shader::Find("Water")),
      sky_("skybox", dialect, GLWorldShaders::SkyVertex(), GLWorldShaders::SkyFragment(false), *Shader::Find("Skybox")) {
  // The sun alone: the case every scene has, and the proof the lit source compiles.
  const LightData sun;
  // The program stays in lit_, so a later draw with the same two counts reuses it.
  litCompiles_ = Lit(1, VertexLights({&sun})).valid();
  glGenVertexArrays(1, &skyVao_);
}

GLWorldPass::~GLWorldPass() { glDeleteVertexArrays(1, &skyVao_); }

// Covers only what the constructor compiled. Other lit variants and the starry sky come later, so
// DrawItem and DrawSky check their programs themselves and skip the draw if one failed.
bool GLWorldPass::valid() const {
  return litCompiles_ && unlit_.valid() && water_.valid() && simpleWater_.valid() && sky_.valid();
}

void GLWorldPass::Draw(const Camera& camera, const RenderList& list, bool first, int width, int height,
                       double time, RenderStats& stats) {
  ++stats.cameras;
  // Each camera has its own matrices. A program left over from the previous one would look
  // current, and its frame uniforms would not be sent again.
  current_ = nullptr;
  // A float clock loses the waves' smoothness after hours: wind it back every hour.
  const Frame frame{&list, width, height, float(std::fmod(time, 3600.0))};
  Clear(camera, first);
  glEnable(GL_DEPTH_TEST);
  // Depth is cleared to 1 and the sky lies exactly there, so a plain GL_LESS would reject it
  // everywhere.
  glDepthFunc(GL_LEQUAL);
  glFrontFace(GL_CW);  // the left-handed axes make the front faces clockwise
  // The sky goes in after the opaque meshes and the sea, at the far plane: only the pixels
  // they left bare pay for it.
  const auto blended = std::find_if(list.items.begin(), list.items.end(), [](const engine::DrawItem& item) {
    return item.queue >= int(RenderQueue::Transparent);
  });
  // The split relies on the list being sorted by queue. With no blended item it falls at the end,
  // and the sky still follows all the meshes.
  for (auto it = list.items.begin(); it != blended; ++it) DrawItem(frame, *it, stats);
  if (camera.clearFlags == CameraClearFlags::Skybox) DrawSky(frame, stats);
  for (auto it = blended; it != list.items.end(); ++it) DrawItem(frame, *it, stats);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
}

void GLWorldPass::Clear(const Camera& camera, bool first) const {
  const Color& c = camera.backgroundColor;
  glClearColor(c.r, c.g, c.b, 1);
  // glClear obeys the depth mask, so with writes off the depth buffer would keep its old contents.
  glDepthMask(GL_TRUE);
  switch (camera.clearFlags) {
    case CameraClearFlags::Skybox:
    case CameraClearFlags::SolidColor:
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClearFlags::Depth:
      // A later camera of this kind keeps the colours already drawn and only forgets their depth,
      // so its meshes land on top of them.
      glClear(first ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClearFlags::Nothing:
      if (first) glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
  }
}

// Programs are held by pointer and never dropped, so the reference stays good as the map grows,
// and current_ can be compared by address. One that failed to compile is kept too, which spares a
// new attempt at each draw.
const GLMaterialProgram& GLWorldPass::Lit(int lights, int vertexLights) {
  lights = std::clamp(lights, 0, Light::kMaxPerDraw);
  std::unique_ptr<GLMaterialProgram>& program = lit_[{lights, vertexLights}];
  if (!program)
    program = std::make_unique<GLMaterialProgram>(
        "lit " + std::to_string(lights) + " (" + std::to_string(vertexLights) + " at the vertices)", dialect_,
        GLWorldShaders::LitVertex(lights, vertexLights), GLWorldShaders::LitFragment(lights, vertexLights),
        Shader::Lit());
  return *program;
}

// The starry variant is built on the first sky that needs it, so a game that stays in daylight
// never compiles it.
const GLMaterialProgram& GLWorldPass::Sky(bool starry) {
  if (!starry) return sky_;
  if (!starrySky_)
    starrySky_ = std::make_unique<GLMaterialProgram>("starry skybox", dialect_, GLWorldShaders::SkyVertex(),
                                                     GLWorldShaders::SkyFragment(true), *Shader::Find("Skybox"));
  return *starrySky_;
}

const GLMaterialProgram& GLWorldPass::ProgramFor(const Material& material,
                                                 const std::vector<const LightData*>& lights) {
  const Shader& shader = material.shader();
  if (shader.name == "Lit") return Lit(int(lights.size()), VertexLights(lights));
  if (shader.name == "Water") return material.IsKeywordEnabled(kSimpleWater) ? simpleWater_ : water_;
  // Any other shader name falls back to unlit.
  return unlit_;
}

// glUniform writes to the program in use, so Use must come first. GL ignores a location of -1,
// which lets one routine serve programs that lack some of these uniforms.
void GLWorldPass::SetFrameUniforms(const GLMaterialProgram& program, const Frame& frame) const {
  const RenderList& list = *frame.list;
  const auto& u = program.common();
  glUniformMatrix4fv(u.viewProj, 1, GL_FALSE, glm::value_ptr(list.viewProjection));
  const glm::mat4 inverse = glm::inverse(list.viewProjection);
  glUniformMatrix4fv(u.invViewProj, 1, GL_FALSE, glm::value_ptr(inverse));
  SetVector(u.cameraPos, list.view.position);
  glUniform1f(u.time, frame.time);
  glUniform1f(u.farClip, list.farClip);
  glUniform2f(u.resolution, float(frame.width), float(frame.height));
  SetVector(u.ambient, RenderSettings::ambientLight);
  SetVector(u.fogColor, RenderSettings::fogColor);
  glUniform4f(u.fogParams, RenderSettings::fogStartDistance, RenderSettings::fogEndDistance,
              RenderSettings::fogDensity, FogModeNumber());
  SetVector(u.sunDir, list.sunDirection);
  SetVector(u.sunColor, list.sunColor);
  SetVector(u.skyTop, list.sky->GetColor("_SkyTopColor"));
}

void GLWorldPass::DrawSky(const Frame& frame, RenderStats& stats) {
  const Material& material = *frame.list->sky;
  // The alpha of the star colour decides: at 0 the plain sky is used, at 0.5 the starry one.
  const GLMaterialProgram& sky = Sky(material.GetColor("_StarColor").a > kStarsShowAbove);
  if (!sky.valid()) return;
  sky.Use();
  // Without this, a blended mesh drawn next could take its own program for the one in use and draw
  // with the sky's.
  current_ = &sky;
  SetFrameUniforms(sky, frame);
  sky.SetMaterial(material, textures_);
  glUniform1f(sky.common().skyBottom, SkyBottom(glm::inverse(frame.list->viewProjection), kSkyHiddenBelow));
  // The last mesh may have left any blend, cull or depth-mask state, so the sky sets all it needs.
  // It writes no depth.
  glDepthMask(GL_FALSE);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(skyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++stats.drawCalls;
}

void GLWorldPass::SetBlend(const Material& material) {
  const BlendMode blend = material.shader().blend;
  // Blended surfaces are tested against the opaque ones but leave no depth, so they don't hide
  // blended things drawn after them.
  glDepthMask(blend == BlendMode::Opaque ? GL_TRUE : GL_FALSE);
  if (blend == BlendMode::Opaque) {
    glDisable(GL_BLEND);
  } else {
    glEnable(GL_BLEND);
    // For a source of 0.8 at alpha 0.25 over 0.4, normal blending gives 0.2 + 0.3 = 0.5 and
    // additive 0.2 + 0.4 = 0.6. Alpha has its own factors, so an opaque target stays opaque: 0.25
    // + 1 * 0.75 = 1.
    glBlendFuncSeparate(GL_SRC_ALPHA, blend == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);
  }
  if (material.GetFloat("_Cull") != 0)
    glEnable(GL_CULL_FACE);
  else
    glDisable(GL_CULL_FACE);
}

void GLWorldPass::SetLights(const GLMaterialProgram& program, const std::vector<const LightData*>& lights) {
  const auto& u = program.common();
  // The location is negative when the program has no such uniform. The arrays below have room for
  // Light::kMaxPerDraw lights, so the list must not be longer.
  if (u.lightPos < 0 || lights.empty()) return;
  std::array<glm::vec4, Light::kMaxPerDraw> pos{}, dir{}, color{}, params{};
  for (size_t i = 0; i < lights.size(); ++i) {
    const LightData& l = *lights[i];
    // The type travels in w as a float, which spares a uniform array of its own.
    pos[i] = glm::vec4(l.position, float(int(l.type)));
    dir[i] = glm::vec4(l.direction, 0);
    color[i] = glm::vec4(l.color, 1);
    params[i] = {l.range, l.cosOuter, l.cosInner, 0};
  }
  const auto count = GLsizei(lights.size());
  glUniform4fv(u.lightPos, count, glm::value_ptr(pos[0]));
  glUniform4fv(u.lightDir, count, glm::value_ptr(dir[0]));
  glUniform4fv(u.lightColor, count, glm::value_ptr(color[0]));
  glUniform4fv(u.lightParams, count, glm::value_ptr(params[0]));
}

void GLWorldPass::DrawItem(const Frame& frame, const engine::DrawItem& item, RenderStats& stats) {
  const Material& material = *item.material;
  if (material.shader().name == "Skybox") return;  // the sky is drawn behind everything, not as a mesh
  const bool lit = material.shader().name == "Lit";
  // Only the Lit shader takes lights, so the search for them is skipped for other materials.
  const std::vector<const LightData*> lights = lit ? frame.list->LightsFor(item) : std::vector<const LightData*>{};
  const GLMaterialProgram& program = ProgramFor(material, lights);
  if (!program.valid()) return;
  // Neighbouring items that share a program pay for the switch and the frame uniforms once.
  if (current_ != &program) {
    program.Use();
    current_ = &program;
    SetFrameUniforms(program, frame);
  }
  const Mesh::Submesh range = item.mesh->submesh(item.submesh);
  // An empty submesh or a mesh that can't be bound is left out and not counted as a draw call.
  if (range.indexCount == 0 || !meshes_.Bind(item.mesh)) return;
  const auto& u = program.common();
  glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(item.model));
  // The inverse transpose keeps normals at right angles to the surface under uneven scale:
  // stretching x by 2 multiplies a normal's x by 0.5.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
  glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
  SetLights(program, lights);
  program.SetMaterial(material, textures_);
  SetBlend(material);
  // The last argument is a byte offset into the bound index buffer: first index 300 starts at byte
  // 1200.
  glDrawElements(GL_TRIANGLES, GLsizei(range.indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<void*>(size_t(range.firstIndex) * sizeof(uint32_t)));
  ++stats.drawCalls;
}

// Only meshes and textures are freed; compiled programs stay for the life of the pass.
void GLWorldPass::EvictUnused() {
  meshes_.EvictUnused();
  textures_.EvictUnused();
}

}  // namespace engine
