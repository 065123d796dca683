/*
 * Keeps one Tile record for each index entry, made in Awake, and moves it between unloaded, drawn,
 * and drawn with a collider. Update and LoadNow both go through Stream: it finds the focus, lets
 * Sweep drop what is too far and list what lacks a mesh, a collider or the right level, then hands
 * the nearest to Work within the budget. Sweep and Work both ask LevelFor, so they agree on what a
 * tile needs. Sweep returns pointers into tiles_, so that vector must not change size during a
 * pass.
 */
#include "game/world/terrain/WorldMapTerrain.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "game/world/terrain/TerrainHeight.h"
#include "game/world/terrain/TerrainMeshBuilder.h"

REGISTER_COMPONENT(WorldMapTerrain);

using engine::Vector2;

// Awake clamps and sorts some of these values, so anything set through here later skips those
// limits.
void WorldMapTerrain::Fields(engine::FieldVisitor& v) {
  v.Field("viewRadius", viewRadius);
  v.Field("viewMargin", viewMargin);
  v.Field("colliderRadius", colliderRadius);
  v.Field("colliderMargin", colliderMargin);
  v.Field("tilesPerFrame", tilesPerFrame);
  v.Field("subdivisions", subdivisions);
  v.Field("lodDistances", lodDistances);
  v.Field("lodMargin", lodMargin);
  v.Field("material", material);
}

void WorldMapTerrain::Awake() {
  mapLayer_ = std::max(0, engine::LayerMask::NameToLayer("Map"));
  // Each level makes four triangles of one, so the cap of 4 means at most 256 for each stored
  // triangle.
  subdivisions = std::clamp(subdivisions, 0, 4);
  tilesPerFrame = std::max(1, tilesPerFrame);
  lodMargin = std::max(0.0f, lodMargin);
  // LevelFor searches this list with upper_bound, which needs ascending order.
  std::sort(lodDistances.begin(), lodDistances.end());
  sharedMaterial_ = material.Build();
  if (!sharedMaterial_) sharedMaterial_ = std::make_shared<engine::Material>("Lit");
  index_ = TerrainTileIndex::Load();
  tiles_.clear();
  for (const auto& entry : index_.tiles) tiles_.push_back(Tile{entry, {}, {}, {}, 0, false, false});
  TerrainHeight::Get();  // the height field takes a moment: build it with the level, not mid-voyage
}

void WorldMapTerrain::SetFocus(engine::Transform* focus) { focus_ = focus; }

std::optional<Vector2> WorldMapTerrain::FocusPoint() const {
  const engine::Transform* focus = focus_.get();
  if (!focus) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    focus = camera->transform();
  }
  // Tile corners are in local space, so the focus is brought there too; the y of the result holds
  // local z.
  const engine::Vector3 local = transform()->InverseTransformPoint(focus->position());
  return Vector2(local.x, local.z);
}

void WorldMapTerrain::Update() { Stream(drawEverything_, tilesPerFrame); }

void WorldMapTerrain::LoadNow() { Stream(drawEverything_, std::numeric_limits<int>::max()); }

void WorldMapTerrain::LoadAllForTests() {
  // The flag stays set, so later Updates keep the far tiles loaded as well.
  drawEverything_ = true;
  LoadNow();
}

void WorldMapTerrain::Stream(bool everything, int budget) {
  const auto focus = FocusPoint();
  if (!focus && !everything) return;
  // With everything wanted but no focus, a point immensely far away stands in: tiles get the
  // coarsest level their distance gives, and no colliders.
  const Vector2 at = focus.value_or(Vector2(std::numeric_limits<float>::max()));
  auto work = Sweep(at, everything);
  // The budget counts tiles, not steps: one Work call may build both mesh and collider. Unloading
  // has already happened in Sweep and costs no budget.
  for (size_t i = 0; i < work.size() && int(i) < budget; ++i) Work(*work[i], at);
}

std::vector<WorldMapTerrain::Tile*> WorldMapTerrain::Sweep(const Vector2& focus, bool everything) {
  std::vector<std::pair<float, Tile*>> wanted;
  for (Tile& tile : tiles_) {
    if (tile.failed) continue;
    const float distance = index_.DistanceTo(tile.entry, focus.x, focus.y);
    const bool loaded = bool(tile.mesh);
    // With the default radii a tile loads below 2600 and unloads above 3200; between the two it
    // stays as it is. Unload also takes the collider, hence the else. When everything is drawn, a
    // far tile keeps its mesh and loses only the collider.
    if (loaded && !everything && distance > viewRadius + viewMargin) Unload(tile);
    else if (tile.collider && distance > colliderRadius + colliderMargin) RemoveCollider(tile);
    const bool wantsMesh = !tile.mesh && (everything || distance < viewRadius);
    const bool wantsCollider = !tile.collider && distance < colliderRadius;
    const bool wantsLevel = tile.mesh && LevelFor(distance, tile.level) != tile.level;
    if (wantsMesh || wantsCollider || wantsLevel) wanted.emplace_back(distance, &tile);
  }
  std::stable_sort(wanted.begin(), wanted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Tile*> work;
  for (const auto& [distance, tile] : wanted) work.push_back(tile);
  return work;
}

int WorldMapTerrain::LevelFor(float distance, int current) const {
  auto level = [this](float d) {
    // The colliders are built from the drawn mesh: wherever one may stand, the land is at its finest.
    if (d < colliderRadius + colliderMargin) return subdivisions;
    const auto coarser = std::upper_bound(lodDistances.begin(), lodDistances.end(), d) - lodDistances.begin();
    return std::max(0, subdivisions - int(coarser));
  };
  // A drawn tile keeps its level while that lies between the levels for this distance and for
  // lodMargin nearer. By default, at 1000 these are 1 and 2, so a tile at 2 stays at 2; from 1050
  // both are 1 and it drops. Coming back, it turns finer as soon as it is below 900.
  const int here = level(distance), nearer = level(distance - lodMargin);
  return current >= here && current <= nearer ? current : here;
}

void WorldMapTerrain::Work(Tile& tile, const Vector2& focus) {
  const float distance = index_.DistanceTo(tile.entry, focus.x, focus.y);
  // A tile without a mesh passes -1, which is below any level, so it gets the plain level for its
  // distance.
  const int level = LevelFor(distance, tile.mesh ? tile.level : -1);
  if (!tile.mesh) {
    Load(tile, level);
  } else if (level != tile.level) {
    // The collider was made from the old mesh, so it goes before the swap; the last step of this
    // method adds a new one if the tile is near enough.
    if (tile.collider) RemoveCollider(tile);
    if (BuildMesh(tile, level)) tile.object->GetComponent<engine::MeshFilter>()->SetMesh(tile.mesh);
    else Unload(tile);
  }
  if (tile.mesh && !tile.collider && distance < colliderRadius) AddCollider(tile);
}

// On failure the old mesh and level are left alone, so a caller with a drawn tile must unload it.
// Sweep then skips the failed tile.
bool WorldMapTerrain::BuildMesh(Tile& tile, int level) {
  auto data = TerrainTile::Load(tile.entry.resource);
  if (!data) {
    tile.failed = true;
    return false;
  }
  tile.mesh = TerrainMeshBuilder::BuildMesh(*data, TerrainHeight::Get(), level);
  tile.level = level;
  // The mesh now holds the land, so the raw vertices and triangles are emptied and the rest is
  // kept for AddCollider.
  data->vertices = {};
  data->triangles = {};
  tile.coast = std::move(data);
  return true;
}

void WorldMapTerrain::Load(Tile& tile, int level) {
  if (!BuildMesh(tile, level)) return;

  const std::string name = "Tile_" + std::to_string(tile.entry.ix) + "_" + std::to_string(tile.entry.iz);
  engine::GameObject* object = engine::GameObject::Create(name, transform());
  object->SetLayer(mapLayer_);
  // With the default origin and tile size, tile (1, 2) lies at local x -18000, z -6000.
  const Vector2 corner = index_.Corner(tile.entry);
  object->transform()->SetLocalPosition({corner.x, 0, corner.y});
  object->AddComponent<engine::MeshFilter>()->SetMesh(tile.mesh);
  object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(sharedMaterial_);
  tile.object = object;
}

void WorldMapTerrain::AddCollider(Tile& tile) {
  engine::GameObject* object = tile.object.get();
  if (!object || !tile.coast) return;
  std::vector<engine::Vector3> vertices;
  std::vector<int> triangles;
  TerrainMeshBuilder::BuildCollider(*tile.mesh, *tile.coast, vertices, triangles);
  object->AddComponent<engine::MeshCollider>()->SetTriangles(std::move(vertices), std::move(triangles));
  tile.collider = true;
}

void WorldMapTerrain::RemoveCollider(Tile& tile) {
  // Destroyed at once, not at the end of the frame, because Work may add a new collider to the
  // same object straight after.
  if (engine::GameObject* object = tile.object.get())
    if (auto* collider = object->GetComponent<engine::MeshCollider>()) engine::DestroyImmediate(collider);
  tile.collider = false;
}

// The level is left stale, which does no harm: it is read only while the tile has a mesh.
void WorldMapTerrain::Unload(Tile& tile) {
  if (engine::GameObject* object = tile.object.get()) engine::DestroyImmediate(object);
  tile.object.reset();
  tile.mesh.reset();
  tile.coast.reset();
  tile.collider = false;
}

// Null for a tile the index doesn't list; the queries below then answer false or -1.
const WorldMapTerrain::Tile* WorldMapTerrain::Find(int ix, int iz) const {
  auto it = std::find_if(tiles_.begin(), tiles_.end(), [&](const Tile& t) { return t.entry.ix == ix && t.entry.iz == iz; });
  return it == tiles_.end() ? nullptr : &*it;
}

bool WorldMapTerrain::IsLoaded(int ix, int iz) const {
  const Tile* tile = Find(ix, iz);
  return tile && tile->mesh;
}

bool WorldMapTerrain::HasCollider(int ix, int iz) const {
  const Tile* tile = Find(ix, iz);
  return tile && tile->collider;
}

int WorldMapTerrain::LoadedCount() const {
  return int(std::count_if(tiles_.begin(), tiles_.end(), [](const Tile& t) { return bool(t.mesh); }));
}

int WorldMapTerrain::DetailLevel(int ix, int iz) const {
  const Tile* tile = Find(ix, iz);
  return tile && tile->mesh ? tile->level : -1;
}

int WorldMapTerrain::ColliderCount() const {
  return int(std::count_if(tiles_.begin(), tiles_.end(), [](const Tile& t) { return t.collider; }));
}
