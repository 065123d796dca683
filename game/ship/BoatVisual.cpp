#include "game/ship/BoatVisual.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/TextureLoader.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"

REGISTER_COMPONENT(BoatVisual);

namespace {

constexpr float kWordColorScale = 255;

engine::Color HullColor(const CustomColor& c) { return {c.r, c.g, c.b, c.a}; }

engine::Color WordColor(const CustomColor& c) {
  return {c.r / kWordColorScale, c.g / kWordColorScale, c.b / kWordColorScale, c.a / kWordColorScale};
}

}  // namespace

void BoatVisual::Fields(engine::FieldVisitor& v) {
  v.Field("bodyColor", bodyColor);
  v.Field("bodyColorComponents", bodyColorComponents);
  v.Field("bodyTextComponents", bodyTextComponents);
  v.Field("flagRenderer", flagRenderer);
  v.Field("lightsCommon", lightsCommon);
  v.Field("lightsLow", lightsLow);
  v.Field("lightsHigh", lightsHigh);
  v.Field("interiorMaterials", interiorMaterials);
  v.Field("glowMinIntensity", glowMinIntensity);
  v.Field("glowMaxIntensity", glowMaxIntensity);
  v.Field("cargoObject", cargoObject);
  v.Field("boatGraphic", boatGraphic);
  v.Field("instinatiatePosition", instinatiatePosition);
  v.Field("steeringWheel", steeringWheel);
  v.Field("smokeParticleSystem", smokeParticleSystem);
  v.Field("trailMainParticleSystem", trailMainParticleSystem);
  v.Field("trailParticleSystem", trailParticleSystem);
  v.Field("smokeDamageParticleSystem", smokeDamageParticleSystem);
  v.Field("sideParticles", sideParticles);
  v.Field("sparkleParticle", sparkleParticle);
  v.Field("anchorSplashParticle", anchorSplashParticle);
  v.Field("floatingDebris", floatingDebris);
  v.Field("anchorAnimator", anchorAnimator);
  v.Field("anchorChainLeft", anchorChainLeft);
  v.Field("anchorChainRight", anchorChainRight);
  v.Field("anchorPointsLeft", anchorPointsLeft);
  v.Field("anchorPointsRight", anchorPointsRight);
  v.Field("anchorCamera", anchorCamera);
  v.Field("boatCameras", boatCameras);
}

void BoatVisual::UpdateVisualUpgrades(const UpgradeVisual& upgradeVisual) {
  for (const TextBodyProperties& text : upgradeVisual.textBody) ApplyText(text);
  engine::MeshRenderer* firstHull = bodyColor.empty() ? nullptr : bodyColor.front().get();
  for (size_t k = 0; k < upgradeVisual.bodyColor.size(); ++k) {
    ApplyBodyColor(k, upgradeVisual.bodyColor[k]);
    if (firstHull && int(k) < firstHull->materialCount()) ColorPlaneSmallComponents(*firstHull->material(int(k)));
  }
  ApplyFlag(upgradeVisual.currentFlag);
}

void BoatVisual::ApplyText(const TextBodyProperties& text) {
  for (BodyTextComponents& component : bodyTextComponents) {
    if (component.textPosition != text.textPosition) continue;
    for (auto& mesh : component.texts) {
      if (!mesh) continue;
      mesh->text = text.word;
      mesh->color = WordColor(text.colorWord);
    }
    return;
  }
}

void BoatVisual::ApplyBodyColor(size_t index, const CustomColor& color) {
  for (auto& renderer : bodyColor) {
    if (!renderer) continue;
    if (int(index) >= renderer->materialCount()) {
      engine::Log::Warning(gameObject()->name() + ": livery colour " + std::to_string(index) +
                           " has no hull material on " + renderer->gameObject()->name() + "; skipped");
      continue;
    }
    renderer->material(int(index))->SetColor(HullColor(color));
  }
}

void BoatVisual::ColorPlaneSmallComponents(const engine::Material& material) {
  for (BodyColorComponents& slot : bodyColorComponents) {
    if (material.name.find(EnumName(slot.type)) == std::string::npos) continue;
    for (auto& renderer : slot.components)
      if (renderer) renderer->material()->SetColor(material.color());
    return;
  }
}

void BoatVisual::SetDefaultText() {
  for (BodyTextComponents& component : bodyTextComponents)
    for (auto& mesh : component.texts)
      if (mesh) mesh->text = std::string(defaultWord);
}

void BoatVisual::SetDefaultFlag() { ApplyFlag(FlagsEnum::Tarvik); }

void BoatVisual::ApplyFlag(FlagsEnum flag) {
  // A missing picture is logged by the loader and leaves the flag untextured.
  auto texture = engine::TextureLoader::Load("FlagsTextures/" + std::string(EnumName(flag)));
  for (auto& renderer : flagRenderer)
    if (renderer) renderer->material()->SetMainTexture(texture);
}

std::vector<CustomColor> BoatVisual::BodyColors() const {
  std::vector<CustomColor> colors;
  engine::MeshRenderer* firstHull = bodyColor.empty() ? nullptr : bodyColor.front().get();
  if (!firstHull) return colors;
  for (engine::Material* material : firstHull->materials()) {
    const engine::Color c = material->color();
    colors.push_back({c.r, c.g, c.b, c.a});
  }
  return colors;
}

std::vector<TextBodyProperties> BoatVisual::DefaultTexts() const {
  std::vector<TextBodyProperties> texts;
  for (const BodyTextComponents& component : bodyTextComponents)
    texts.push_back({component.textPosition, std::string(defaultWord), defaultWordColor});
  return texts;
}
