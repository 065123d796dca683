/*
 * Keeps a renderer's materials beside flags telling which are its own copies. Build and the
 * setters fill slots with shared materials, and Own swaps in a copy on first request, then returns
 * that copy until the slot is replaced. Both vectors must stay the same length, and no slot may
 * hold null, since Own dereferences it.
 */
#include "engine/render/MaterialSlots.h"

namespace engine {

void MaterialSlots::Build(const std::vector<MaterialSpec>& specs, const char* fallbackShader) {
  built_ = true;
  materials_.clear();
  for (const MaterialSpec& spec : specs) {
    auto material = spec.Build();
    materials_.push_back(material ? material : std::make_shared<Material>(fallbackShader));
  }
  if (materials_.empty()) materials_.push_back(std::make_shared<Material>(fallbackShader));
  owned_.assign(materials_.size(), false);
}

const std::shared_ptr<Material>& MaterialSlots::shared(int index) const {
  static const std::shared_ptr<Material> none;
  return index >= 0 && index < count() ? materials_[size_t(index)] : none;
}

void MaterialSlots::SetShared(int index, std::shared_ptr<Material> material) {
  if (index < 0 || !material) return;
  if (index >= count()) {
    // Slots in the gap get this material too: setting index 3 when only slot 0 exists fills 1, 2
    // and 3.
    materials_.resize(size_t(index) + 1, material);
    owned_.resize(materials_.size(), false);
  }
  built_ = true;
  materials_[size_t(index)] = std::move(material);
  owned_[size_t(index)] = false;
}

void MaterialSlots::SetAllShared(std::vector<std::shared_ptr<Material>> materials) {
  // Dropping nulls moves later materials down: A, null, B puts B at index 1.
  std::erase(materials, nullptr);
  built_ = true;
  materials_ = std::move(materials);
  owned_.assign(materials_.size(), false);
}

Material* MaterialSlots::Own(int index) {
  if (index < 0 || index >= count()) return nullptr;
  if (!owned_[size_t(index)]) {
    materials_[size_t(index)] = std::make_shared<Material>(*materials_[size_t(index)]);
    owned_[size_t(index)] = true;
  }
  return materials_[size_t(index)].get();
}

}  // namespace engine
