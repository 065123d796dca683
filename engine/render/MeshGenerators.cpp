/*
 * Turns text keys into shared meshes. Get looks the whole key up in a cache; on a miss it splits
 * the key, runs the generator registered under its name, checks the result and stores it.
 * Generators and cache live in one registry, which adds the built-in generators when first reached
 * and has no lock of its own.
 */
#include "engine/render/MeshGenerators.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/FloatText.h"
#include "engine/core/Log.h"
#include "engine/render/BuiltinMeshes.h"

namespace engine {
namespace {

struct Registry {
  std::unordered_map<std::string, MeshGenerators::Generator> generators;
  std::unordered_map<std::string, std::shared_ptr<const Mesh>> cache;
  bool builtinsAdded = false;
};

// A function-local static is constructed on first use, so a generator can be registered even
// during static initialization.
Registry& R() {
  static Registry registry;
  if (!registry.builtinsAdded) {
    registry.builtinsAdded = true;  // first: adding them comes back here
    RegisterBuiltinMeshes();
  }
  return registry;
}

// On failure params may hold the pairs read so far, so the caller has to discard them.
bool ParseKey(const std::string& key, std::string& name, MeshGenerators::Params& params) {
  if (!MeshGenerators::IsKey(key)) return false;
  const size_t q = key.find('?');
  // In gen:box?x=2 the question mark is at 7, and 7 - 4 leaves the 3 letters of box.
  name = key.substr(4, q == std::string::npos ? std::string::npos : q - 4);
  if (name.empty()) return false;
  if (q == std::string::npos) return true;
  size_t at = q + 1;
  while (at < key.size()) {
    size_t end = key.find('&', at);
    if (end == std::string::npos) end = key.size();
    const std::string pair = key.substr(at, end - at);
    const size_t eq = pair.find('=');
    // Every pair needs a name and an equals sign, so a doubled & fails while a trailing one ends
    // the loop. An empty value passes.
    if (eq == std::string::npos || eq == 0) return false;
    // A repeated parameter keeps its last value.
    params.values[pair.substr(0, eq)] = pair.substr(eq + 1);
    at = end + 1;
  }
  return true;
}

}  // namespace

float MeshGenerators::Params::Float(const std::string& name, float fallback) const {
  auto it = values.find(name);
  if (it == values.end()) return fallback;
  const std::string& text = it->second;
  const std::optional<float> v = ParseFloat(text);
  if (!v) {
    Log::Error("Mesh parameter " + name + "=" + text + " is not a number; using " + std::to_string(fallback));
    return fallback;
  }
  return *v;
}

// The fraction is cut off before clamping: 7.9 with limits 3 to 64 gives 7.
int MeshGenerators::Params::Int(const std::string& name, int fallback, int min, int max) const {
  return std::clamp(int(Float(name, float(fallback))), min, max);
}

std::string MeshGenerators::Params::Text(const std::string& name, const std::string& fallback) const {
  auto it = values.find(name);
  return it == values.end() ? fallback : it->second;
}

void MeshGenerators::Register(const std::string& name, Generator generator) {
  R().generators[name] = std::move(generator);
}

std::shared_ptr<const Mesh> MeshGenerators::Get(const std::string& key) {
  Registry& r = R();
  // Keys match by exact text, so the same parameters in another order build a second mesh.
  // Failures aren't cached and are logged again on the next call.
  if (auto it = r.cache.find(key); it != r.cache.end()) return it->second;
  std::string name;
  Params params;
  if (!ParseKey(key, name, params)) {
    Log::Error("Mesh key '" + key + "' is malformed; expected gen:<name>?<param>=<value>&...");
    return nullptr;
  }
  auto gen = r.generators.find(name);
  if (gen == r.generators.end()) {
    Log::Error("Mesh key '" + key + "' names no mesh generator '" + name + "'");
    return nullptr;
  }
  std::shared_ptr<Mesh> mesh = gen->second(params);
  std::string reason;
  if (!mesh || !mesh->Valid(&reason)) {
    Log::Error("Mesh generator '" + name + "' made no usable mesh for '" + key + "': " +
               (mesh ? reason : "nothing returned"));
    return nullptr;
  }
  // Done here so generators needn't set the box, and before the mesh is shared as const.
  mesh->RecalculateBounds();
  return r.cache[key] = std::move(mesh);
}

// Meshes still held elsewhere live on; the next Get for their key builds a new one.
void MeshGenerators::ClearCache() { R().cache.clear(); }

}  // namespace engine
