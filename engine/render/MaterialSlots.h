#pragma once
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MaterialSpec.h"

namespace engine {

// The materials of one renderer. They start out shared (with the material file or the
// template they come from); asking for one to change makes it the renderer's own
// copy first, so nothing else sees the change.
class MaterialSlots {
 public:
  // Made on first use from the specs; a slot whose material can't be made gets a
  // plain one of `fallbackShader`.
  void Build(const std::vector<MaterialSpec>& specs, const char* fallbackShader);
  bool built() const { return built_; }

  int count() const { return int(materials_.size()); }
  // Shared: a change shows on every renderer that shares it. Null past the end.
  const std::shared_ptr<Material>& shared(int index) const;
  void SetShared(int index, std::shared_ptr<Material> material);
  void SetAllShared(std::vector<std::shared_ptr<Material>> materials);
  // This renderer's own copy; null past the end.
  Material* Own(int index);

 private:
  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<bool> owned_;
  bool built_ = false;
};

}  // namespace engine
