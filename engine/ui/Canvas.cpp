/*
 * Scales, orders and draws the interface canvases. Enabled canvases enter a shared registry, and
 * DrawOrder filters and sorts it into the root canvases to show, back to front. DrawAll and
 * ForceUpdateCanvases both send that list through CanvasWalker, one painting each node and the
 * other only wanting the walk's layout. The first canvas enabled also hooks drawing and pointer
 * handling into the frame.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/app/GameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawList2D.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UIPainter.h"

namespace engine::ui {

REGISTER_COMPONENT(Canvas);

namespace {

std::vector<Ref<Canvas>>& Registered() {
  static std::vector<Ref<Canvas>> canvases;
  return canvases;
}

// The interface joins the frame the first time a canvas shows up: it draws into the
// interface layer and routes pointers after the input stage has read the devices.
void InstallOnce() {
  // Enabling happens many times; without this guard each one would add another draw source and
  // input stage.
  static bool installed = false;
  if (installed) return;
  installed = true;
  DrawList2DSources::Add(0, &Canvas::DrawAll);
  GameLoop::AddStage(GameLoop::Stage::Input, [] { EventSystem::Get().Process(); });
}

// Scene index, then sibling indices from the root down: the hierarchy's draw order.
std::vector<int> HierarchyPath(const GameObject& object) {
  // Indices are gathered from the object upwards and then reversed. Sibling 2 under root object 0
  // in scene 1 is collected as 2, 0, 1 and returned as 1, 0, 2.
  std::vector<int> path;
  for (const GameObject* o = &object; o; o = o->parentObject()) path.push_back(o->transform()->GetSiblingIndex());
  const auto& scenes = World::Get().scenes();
  for (size_t i = 0; i < scenes.size(); ++i)
    if (scenes[i].get() == object.scene()) path.push_back(int(i));
  std::reverse(path.begin(), path.end());
  return path;
}

bool HidesOwnGraphic(const GameObject& object) {
  const Mask* mask = object.GetComponent<Mask>();
  return mask && mask->enabled() && !mask->showMaskGraphic();
}

}  // namespace

float Canvas::ScaleFactorFor(Vector2 screen, Vector2 reference, float match) {
  // A size of zero or less would break the division or the logarithm, so the scale falls back to
  // 1.
  if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  // Blending logarithms makes doubling and halving cancel out. A 3840x1080 screen with a 1920x1080
  // reference gives 1 and 0; match 0.5 blends them to 0.5, and 2^0.5 is a scale of about 1.41.
  const float logWidth = std::log2(screen.x / reference.x), logHeight = std::log2(screen.y / reference.y);
  return std::exp2(logWidth + (logHeight - logWidth) * std::clamp(match, 0.0f, 1.0f));
}

float Canvas::scaleFactor() const {
  return ScaleFactorFor({float(Screen::width()), float(Screen::height())}, referenceResolution_,
                        matchWidthOrHeight_);
}

Vector2 Canvas::size() const { return Vector2(Screen::width(), Screen::height()) / scaleFactor(); }

RectTransform::Geometry Canvas::RootGeometry(Vector2 screen) const {
  const float scale = ScaleFactorFor(screen, referenceResolution_, matchWidthOrHeight_);
  RectTransform::Geometry g;
  g.rect = {{0, 0}, screen / scale};
  // A plain scale without translation, as both spaces have their origin at the bottom left.
  g.toScreen = glm::mat3(scale, 0, 0, 0, scale, 0, 0, 0, 1);
  return g;
}

bool Canvas::isRootCanvas() const {
  // Starts at the parent, so the canvas doesn't find itself. A disabled canvas above doesn't
  // count, which lets this one draw on its own.
  for (const GameObject* o = gameObject()->parentObject(); o; o = o->parentObject())
    if (const Canvas* c = o->GetComponent<Canvas>(); c && c->enabled()) return false;
  return true;
}

std::vector<Canvas*> Canvas::DrawOrder() {
  auto& all = Registered();
  // Refs to destroyed canvases go first, because the loop below dereferences each one.
  std::erase_if(all, [](const Ref<Canvas>& c) { return !c; });
  struct Entry {
    Canvas* canvas;
    std::vector<int> path;
  };
  std::vector<Entry> entries;
  for (auto& ref : all)
    if (ref->isActiveAndEnabled() && ref->isRootCanvas()) entries.push_back({ref.get(), HierarchyPath(*ref->gameObject())});
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.canvas->sortOrder() != b.canvas->sortOrder()) return a.canvas->sortOrder() < b.canvas->sortOrder();
    // Paths compare number by number, so an earlier sibling's whole subtree sorts before a later
    // sibling. Full ties keep their registration order.
    return a.path < b.path;
  });
  std::vector<Canvas*> out;
  for (auto& e : entries) out.push_back(e.canvas);
  return out;
}

void Canvas::ForceUpdateCanvases() {
  const Vector2 screen(Screen::width(), Screen::height());
  for (Canvas* canvas : DrawOrder()) CanvasWalker::Walk(*canvas, screen, [](const UINode&) {});
}

void Canvas::DrawAll(DrawList2D& list, Vector2 screen) {
  UIPainter painter(list, screen);
  for (Canvas* canvas : DrawOrder())
    CanvasWalker::Walk(*canvas, screen, [&painter](const UINode& node) {
      // Returning skips this node's graphics but doesn't stop the walk, so a mask with a hidden
      // graphic doesn't end the drawing of later nodes.
      if (node.alpha <= 0 || HidesOwnGraphic(*node.object)) return;
      // One painter serves all nodes, so clip and transform must be set again before each node
      // paints.
      painter.SetClip(node.clip);
      painter.SetTransform(node.geometry.toScreen, node.alpha);
      for (Graphic* graphic : node.object->GetComponents<Graphic>())
        if (graphic->enabled()) graphic->Paint(painter, node.geometry.rect);
    });
}

void Canvas::OnEnable() {
  InstallOnce();
  Registered().emplace_back(this);
}

void Canvas::OnDisable() {
  // Dead refs are dropped along with this canvas.
  std::erase_if(Registered(), [this](const Ref<Canvas>& c) { return !c || c.get() == this; });
}

void Canvas::Fields(FieldVisitor& v) {
  v.Field("referenceResolution", referenceResolution_);
  v.Field("matchWidthOrHeight", matchWidthOrHeight_);
  v.Field("sortOrder", sortOrder_);
}

}  // namespace engine::ui
