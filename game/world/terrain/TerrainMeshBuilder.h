#pragma once
#include <memory>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/Mesh.h"

class TerrainHeight;
class TerrainTile;

// Turns a stored land tile into what the game draws and collides with, local to the tile's corner:
// the land split finer (heights from TerrainHeight, the coast kept at sea level), coloured by
// height and slope, with a skirt that drops from the coastline into the sea.
class TerrainMeshBuilder {
 public:
  // How far the skirt reaches below the water and the coast wall above it.
  static constexpr float kSkirtDepth = 6;
  static constexpr float kWallHeight = 3;

  // Each level splits every triangle in four.
  static std::shared_ptr<engine::Mesh> BuildMesh(const TerrainTile& tile, const TerrainHeight& height, int levels);
  // The land's triangles followed by a vertical wall along each coastline, from below the water to
  // a little above it, so ships and the land-check rays meet the land right at the shore.
  static void BuildCollider(const engine::Mesh& mesh, const TerrainTile& tile, std::vector<engine::Vector3>& vertices,
                            std::vector<int>& triangles);
};
