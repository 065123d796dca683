#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/render/MaterialSpec.h"
#include "game/world/terrain/TerrainTile.h"
#include "game/world/terrain/TerrainTileIndex.h"

namespace engine {
class GameObject;
class Material;
class Mesh;
class Transform;
}  // namespace engine

// The land of the sea map, on the "WorldMap" root. Streams the land tiles as child objects around a
// focus (the main camera unless SetFocus names another), all in WorldMap's local space so the world
// shift carries them along. Near tiles also get colliders on the "Map" layer. Loading and unloading
// use separate radii so a focus sitting on a border doesn't make tiles flicker, and each frame does
// a bounded amount of building.
class WorldMapTerrain : public engine::Component {
 public:
  float viewRadius = 2600;     // drawn when the tile is nearer than this
  float viewMargin = 600;      // and dropped once farther than viewRadius + viewMargin
  float colliderRadius = 450;  // the land-check rays reach 300
  float colliderMargin = 250;
  int tilesPerFrame = 1;
  int subdivisions = 2;  // each level splits the stored triangles in four
  // Farther than each of these a tile drops one level of splitting (never below none); tiles with
  // colliders keep them all. A tile goes finer again only once lodMargin nearer.
  std::vector<float> lodDistances{900, 1800};
  float lodMargin = 150;
  engine::MaterialSpec material;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Update() override;

  // Streams around this transform instead of the main camera; null goes back to the camera.
  void SetFocus(engine::Transform* focus);
  // Does every pending load and unload for the current focus at once (loading screens, tests).
  void LoadNow();
  // Draws every tile of the map; colliders still only near the focus.
  void LoadAllForTests();

  bool IsLoaded(int ix, int iz) const;
  bool HasCollider(int ix, int iz) const;
  int LoadedCount() const;
  int ColliderCount() const;
  // The splitting the tile's drawn mesh has; -1 when it isn't loaded.
  int DetailLevel(int ix, int iz) const;

 private:
  struct Tile {
    TerrainTileIndex::Entry entry;
    engine::Ref<engine::GameObject> object;
    std::shared_ptr<engine::Mesh> mesh;
    std::optional<TerrainTile> coast;  // keeps the coastlines for a later collider
    int level = 0;  // splitting levels of the mesh
    bool collider = false;
    bool failed = false;  // a bad file is reported once and the tile stays empty
  };

  // The focus in WorldMap local x, z; nothing when there is neither a focus nor a camera.
  std::optional<engine::Vector2> FocusPoint() const;
  // Unloads what is out of range; returns the tiles that want work, nearest first.
  std::vector<Tile*> Sweep(const engine::Vector2& focus, bool everything);
  void Work(Tile& tile, const engine::Vector2& focus);
  void Load(Tile& tile, int level);
  // The splitting a tile at this distance wants; one drawn at `current` keeps it within the margin.
  int LevelFor(float distance, int current) const;
  // Reads the tile and builds its mesh at `level`; false (the tile marked failed) on a bad file.
  bool BuildMesh(Tile& tile, int level);
  void AddCollider(Tile& tile);
  void RemoveCollider(Tile& tile);
  void Unload(Tile& tile);
  const Tile* Find(int ix, int iz) const;
  void Stream(bool everything, int budget);

  TerrainTileIndex index_;
  std::vector<Tile> tiles_;
  std::shared_ptr<engine::Material> sharedMaterial_;
  engine::Ref<engine::Transform> focus_;
  bool drawEverything_ = false;
  int mapLayer_ = 0;
};
