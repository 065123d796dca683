/*
 * Models the waterside pieces of a port, picking one builder function by kind and sizing it from
 * the request's parameters. Heights are measured from the water at y = 0, and solid parts reach
 * below it so that no gap opens under them. Colour is builder state that carries over from one
 * part to the next, so each function sets it before the parts it applies to.
 */
#include "game/world/buildings/HarbourPieces.h"

#include <cmath>

#include "game/world/buildings/BuildingKit.h"

using engine::Vector3;
using K = BuildingKit;

namespace {

// A concrete deck standing 1 above the water, its edge lined with bollards.
void Quay(const engine::MeshGenerators::Params& p, MeshBuilder& b) {
  const float l = p.Float("l", 20), w = p.Float("w", 3), top = p.Float("top", 1);
  K::Paint(b, 0.58f, 0.57f, 0.54f);
  // The centre and height are chosen so the deck surface lands on `top` and the underside stays at
  // -3: with top 1 the centre is -1 and the height 4.
  b.Box({0, (top - 3) * 0.5f, 0}, {l, top + 3, w});
  K::Paint(b, 0.85f, 0.72f, 0.2f);  // painted edge
  for (float side : {-1.f, 1.f}) b.Box({0, top + 0.01f, side * (w * 0.5f - 0.08f)}, {l, 0.02f, 0.1f});
  K::Paint(b, 0.15f, 0.15f, 0.16f);
  // For a length of 20 this runs from -9 to 8.5, giving eight pairs of bollards that keep clear of
  // both ends.
  for (float x = -l * 0.5f + 1; x < l * 0.5f - 0.5f; x += 2.5f)
    for (float side : {-1.f, 1.f}) K::Cylinder(b, {x, top, side * (w * 0.5f - 0.25f)}, 0.09f, 0.22f, 6);
}

void Breakwater(const engine::MeshGenerators::Params& p, MeshBuilder& b) {
  const float l = p.Float("l", 30), w = p.Float("w", 3);
  K::Paint(b, 0.5f, 0.49f, 0.46f);
  b.Leaning({0, -3, 0}, {l, 4.4f, w * 1.8f}, {0, 0, 0}, 0.55f);
  K::Paint(b, 0.66f, 0.64f, 0.6f);
  b.Box({0, 1.45f, 0}, {l, 0.2f, w * 0.7f});
  K::Paint(b, 0.42f, 0.41f, 0.4f);  // armour blocks
  for (float x = -l * 0.5f + 0.8f; x < l * 0.5f; x += 1.7f)
    b.Box({x, 0.6f, (int(x) % 2 ? 1.f : -1.f) * w * 0.55f}, {0.9f, 0.8f, 0.9f});
}

void Lighthouse(const engine::MeshGenerators::Params& p, MeshBuilder& b) {
  const float h = p.Float("h", 2.2f);
  // Any style other than "red" gives green bands between the pale ones.
  const bool red = p.Text("style", "red") == "red";
  K::Paint(b, 0.6f, 0.6f, 0.58f);
  K::Cylinder(b, {0, 0, 0}, 0.55f, 0.3f, 10);
  for (int band = 0; band < 4; ++band) {
    const bool light = band % 2 == 0;
    K::Paint(b, light ? 0.95f : (red ? 0.78f : 0.2f), light ? 0.95f : (red ? 0.12f : 0.55f),
             light ? 0.93f : (red ? 0.1f : 0.25f));
    // The 0.9 set aside is the 0.3 plinth, the 0.3 lamp and the 0.3 cap. With h = 2.2 each band is
    // 0.325 high, the bands end at 1.6 where the lamp starts, and the cap's tip reaches 2.2. So h
    // must stay above 0.9.
    const float y0 = 0.3f + band * (h - 0.9f) / 4;
    b.Leaning({0, y0, 0}, {0.6f - band * 0.06f, (h - 0.9f) / 4, 0.6f - band * 0.06f}, {}, 0.92f);
  }
  K::Lamp(b, 1.0f, 0.9f, 0.6f);
  K::Cylinder(b, {0, h - 0.6f, 0}, 0.2f, 0.3f, 8);
  K::Paint(b, 0.2f, 0.2f, 0.2f);
  K::Cone(b, {0, h - 0.3f, 0}, 0.27f, 0.3f, 8);
}

void FuelDock(const engine::MeshGenerators::Params& p, MeshBuilder& b) {
  Quay(p, b);
  const float l = p.Float("l", 10), top = p.Float("top", 1);
  for (float x : {l * 0.5f - 1.5f, l * 0.5f - 3.2f}) {
    K::Paint(b, 0.9f, 0.9f, 0.88f);
    b.Box({x, top + 0.35f, 0}, {0.35f, 0.7f, 0.3f});
    K::Lamp(b, 0.95f, 0.35f, 0.1f);
    b.Box({x, top + 0.55f, 0.16f}, {0.25f, 0.2f, 0.02f});
  }
  K::Paint(b, 0.92f, 0.4f, 0.1f);  // canopy
  // The canopy is centred between the two pumps: with l = 10 they stand at 3.5 and 1.8 and it at
  // 2.65, with its posts at 4.1 and 1.2 just inside its ends.
  b.Box({l * 0.5f - 2.35f, top + 1.25f, 0}, {3, 0.12f, 2});
  K::Paint(b, 0.7f, 0.7f, 0.7f);
  for (float x : {l * 0.5f - 0.9f, l * 0.5f - 3.8f}) b.Box({x, top + 0.6f, 0}, {0.1f, 1.2f, 0.1f});
}

void Slip(const engine::MeshGenerators::Params& p, MeshBuilder& b) {
  const float l = p.Float("l", 10), w = p.Float("w", 3);
  K::Paint(b, 0.5f, 0.48f, 0.45f);
  // Corners go round the bottom first, then round the top in the same order. The top slopes from
  // 1.2 at the -x end to -0.6 at the +x end, entering the water two thirds of the way along.
  b.Solid({Vector3(-l * 0.5f, -1.5f, -w * 0.5f), Vector3(l * 0.5f, -1.5f, -w * 0.5f),
           Vector3(l * 0.5f, -1.5f, w * 0.5f), Vector3(-l * 0.5f, -1.5f, w * 0.5f),
           Vector3(-l * 0.5f, 1.2f, -w * 0.5f), Vector3(l * 0.5f, -0.6f, -w * 0.5f),
           Vector3(l * 0.5f, -0.6f, w * 0.5f), Vector3(-l * 0.5f, 1.2f, w * 0.5f)});
  K::Paint(b, 0.2f, 0.35f, 0.6f);  // travel lift frame
  for (float x : {-l * 0.25f, l * 0.05f})
    for (float z : {-w * 0.5f, w * 0.5f}) b.Box({x, 1.8f, z}, {0.18f, 2.6f, 0.18f});
  for (float z : {-w * 0.5f, w * 0.5f}) b.Box({-l * 0.1f, 3.1f, z}, {l * 0.3f + 0.2f, 0.2f, 0.2f});
}

// A floating ring marker with a buoy in the middle; it glows in its colour.
void Ring(const engine::MeshGenerators::Params& p, MeshBuilder& b) {
  const float r = p.Float("r", 2);
  // The bounds 0 and 2 match the rows of the glow table and must change with it, since tone
  // indexes it directly.
  const int tone = p.Int("tone", 0, 0, 2);
  static const float glow[3][3] = {{1, 0.55f, 0.1f}, {0.2f, 0.6f, 1}, {0.3f, 1, 0.45f}};
  K::Lamp(b, glow[tone][0], glow[tone][1], glow[tone][2]);
  // A band standing through the swell (the waves lift and drop the water by up to 0.4), so no
  // crest ever hides part of it; fine segments keep it round from the deck.
  const int segments = 48;
  const float bottom = -0.45f, top = 0.42f;
  for (int i = 0; i < segments; ++i) {
    const float a0 = 6.2831853f * float(i) / segments, a1 = 6.2831853f * float(i + 1) / segments;
    const Vector3 o0(std::cos(a0), 0, std::sin(a0)), o1(std::cos(a1), 0, std::sin(a1));
    b.Solid({o0 * (r - 0.1f) + Vector3(0, bottom, 0), o0 * (r + 0.1f) + Vector3(0, bottom, 0),
             o1 * (r + 0.1f) + Vector3(0, bottom, 0), o1 * (r - 0.1f) + Vector3(0, bottom, 0),
             o0 * (r - 0.1f) + Vector3(0, top, 0), o0 * (r + 0.1f) + Vector3(0, top, 0),
             o1 * (r + 0.1f) + Vector3(0, top, 0), o1 * (r - 0.1f) + Vector3(0, top, 0)});
  }
  // The buoy repeats the band's colour but with the glow mask at 0, so only the band and the small
  // lamp on top light up.
  K::Paint(b, glow[tone][0], glow[tone][1], glow[tone][2]);
  K::Cylinder(b, {0, -0.3f, 0}, 0.3f, 0.7f, 10);
  K::Cone(b, {0, 0.4f, 0}, 0.3f, 0.5f, 10);
  K::Lamp(b, 1, 1, 0.9f);
  b.Box({0, 1.0f, 0}, {0.14f, 0.2f, 0.14f});
}

// The berth painted on the water: a glowing frame with a post and lamp at each corner.
void BerthMark(const engine::MeshGenerators::Params& p, MeshBuilder& b) {
  const float l = p.Float("l", 8), w = p.Float("w", 1.5f), t = 0.1f;
  K::Lamp(b, 0.35f, 1, 0.55f);
  // Here the length runs along z and the width along x, unlike the quay, whose length runs along
  // x.
  for (float s : {-1.f, 1.f}) {
    b.Box({s * w * 0.5f, 0.03f, 0}, {t, 0.06f, l});
    b.Box({0, 0.03f, s * l * 0.5f}, {w, 0.06f, t});
  }
  // This extra line lies 0.9 inside the +z end, which tells the two ends of the frame apart.
  b.Box({0, 0.03f, l * 0.5f - 0.9f}, {w * 0.6f, 0.06f, t});  // bow line
  for (float x : {-1.f, 1.f})
    for (float z : {-1.f, 1.f}) {
      K::Paint(b, 0.9f, 0.9f, 0.9f);
      // The post rises from -0.5 to 0.6, exactly where the underside of its lamp begins.
      K::Cylinder(b, {x * w * 0.5f, -0.5f, z * l * 0.5f}, 0.07f, 1.1f, 6);
      K::Lamp(b, 0.4f, 1, 0.5f);
      b.Box({x * w * 0.5f, 0.66f, z * l * 0.5f}, {0.12f, 0.12f, 0.12f});
    }
}

}  // namespace

// An unknown kind returns false before anything is added, so the caller can offer the same builder
// elsewhere.
bool HarbourPieces::Build(const std::string& kind, const engine::MeshGenerators::Params& p, MeshBuilder& b) {
  if (kind == "quay") Quay(p, b);
  else if (kind == "breakwater") Breakwater(p, b);
  else if (kind == "lighthouse") Lighthouse(p, b);
  else if (kind == "fueldock") FuelDock(p, b);
  else if (kind == "slip") Slip(p, b);
  else if (kind == "ring") Ring(p, b);
  else if (kind == "berthmark") BerthMark(p, b);
  else return false;
  return true;
}
