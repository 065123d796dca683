#pragma once
#include <string>
#include <vector>

#include "../ResourceFixture.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawList2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

// An engine test with a 1920x1080 screen, clean input and pointer state, its own
// asset folder, and helpers to build interface trees and work them with the mouse or
// fingers.
class UIFixture : public ResourceFixture {
 protected:
  void SetUp() override {
    ResourceFixture::SetUp();
    engine::Screen::SetSize(1920, 1080);
    engine::Input::Reset();
    engine::ui::EventSystem::Get().Reset();
  }
  void TearDown() override {
    ResourceFixture::TearDown();
    engine::Input::Reset();
    engine::ui::EventSystem::Get().Reset();
    engine::Screen::SetSize(1920, 1080);
  }

  static engine::GameObject* MakeCanvas(const std::string& name = "Canvas", int sortOrder = 0) {
    engine::GameObject* o = engine::GameObject::Create(name);
    o->AddComponent<engine::ui::Canvas>()->SetSortOrder(sortOrder);
    return o;
  }
  // A child element with a point anchor in the parent's centre unless told otherwise.
  static engine::GameObject* Element(engine::GameObject* parent, const std::string& name, engine::Vector2 size,
                                     engine::Vector2 position = {0, 0}, engine::Vector2 anchorMin = {0.5f, 0.5f},
                                     engine::Vector2 anchorMax = {0.5f, 0.5f}) {
    engine::GameObject* o = engine::GameObject::Create(name, parent->transform());
    auto* rt = o->AddComponent<engine::ui::RectTransform>();
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return o;
  }
  static engine::ui::Image* Box(engine::GameObject* parent, const std::string& name, engine::Vector2 size,
                                engine::Vector2 position = {0, 0}) {
    return Element(parent, name, size, position)->AddComponent<engine::ui::Image>();
  }

  static engine::DrawList2D Draw() {
    engine::DrawList2D list;
    engine::ui::Canvas::DrawAll(list, {float(engine::Screen::width()), float(engine::Screen::height())});
    return list;
  }

  // Mouse presses through Input, one frame per step (positions: origin bottom-left).
  static void MouseDown(engine::Vector2 at) {
    engine::Input::SetMousePosition(at);
    engine::Input::SetMouseButton(0, true);
    Frames(1);
  }
  static void MouseMove(engine::Vector2 to) {
    engine::Input::SetMousePosition(to);
    Frames(1);
  }
  static void MouseUp(engine::Vector2 at) {
    engine::Input::SetMousePosition(at);
    engine::Input::SetMouseButton(0, false);
    Frames(1);
  }
  static void Click(engine::Vector2 at) {
    MouseDown(at);
    MouseUp(at);
  }
  // A mouse drag in even steps, one frame each.
  static void MouseDrag(engine::Vector2 from, engine::Vector2 to, int steps) {
    MouseDown(from);
    for (int i = 1; i <= steps; ++i) MouseMove(from + (to - from) * (float(i) / float(steps)));
    MouseUp(to);
  }
};

// Records the pointer events that reach its object, with the pointer ids.
class PointerProbe : public engine::Component, public engine::ui::PointerHandler {
 public:
  unsigned HandledEvents() const override { return events; }
  void OnPointerDown(engine::ui::PointerEventData& d) override { Hear("down", d); }
  void OnPointerUp(engine::ui::PointerEventData& d) override { Hear("up", d); }
  void OnPointerClick(engine::ui::PointerEventData& d) override { Hear("click", d); }
  void OnBeginDrag(engine::ui::PointerEventData& d) override { Hear("begin", d); }
  void OnDrag(engine::ui::PointerEventData&) override { ++drags; }
  void OnEndDrag(engine::ui::PointerEventData& d) override { Hear("end", d); }

  unsigned events = Down | Up | Click | BeginDrag | Drag | EndDrag;
  std::vector<std::string> heard;
  int drags = 0;

 private:
  void Hear(const std::string& what, const engine::ui::PointerEventData& d) {
    heard.push_back(what + ":" + std::to_string(d.pointerId));
  }
};
