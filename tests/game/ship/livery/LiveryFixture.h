/*
 * Instantiates a ship's visual template and finds its renderers and hull words by path, giving
 * null for whatever is absent. The part lookups take a reference, so a test must check the pointer
 * from Visual() before using them.
 */
#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "game/ship/BoatVisual.h"
#include "support/GameFixture.h"

// Instantiates the ships' real visual templates.
class LiveryFixture : public GameFixture {
 protected:
  static BoatVisual* Visual(BoatName boat) {
    auto original = engine::Resources::LoadTemplate("Boats/Graphics/" + std::string(EnumName(boat)));
    if (!original) return nullptr;
    engine::GameObject* object = engine::Instantiate(*original);
    return object ? object->GetComponent<BoatVisual>() : nullptr;
  }

  // Joins the messages, so that a failed comparison with an empty string prints them all.
  static std::string Errors() {
    std::string out;
    for (const engine::LogLine& line : engine::Log::Lines())
      if (line.level == engine::LogLevel::Error) out += line.text + "\n";
    return out;
  }

  static engine::MeshRenderer* Renderer(BoatVisual& visual, std::string_view path) {
    engine::Transform* part = visual.transform()->Find(path);
    return part ? part->gameObject()->GetComponent<engine::MeshRenderer>() : nullptr;
  }

  static engine::TextMesh* Word(BoatVisual& visual, std::string_view side) {
    // The side is appended without a separator: "Port" looks for Graphic/HullWordPort.
    engine::Transform* part = visual.transform()->Find(std::string("Graphic/HullWord") + std::string(side));
    return part ? part->gameObject()->GetComponent<engine::TextMesh>() : nullptr;
  }
};
