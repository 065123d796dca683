#pragma once
#include <string>
#include <string_view>

namespace engine {

// The 32 named object layers. Physics masks and camera culling go by these numbers.
class LayerMask {
 public:
  static int NameToLayer(std::string_view name);  // -1 when unknown
  static const std::string& LayerToName(int layer);
  // A bit mask of the named layers; unknown names are skipped.
  template <class... Names>
  static int GetMask(Names... names) {
    int mask = 0;
    for (std::string_view n : {std::string_view(names)...})
      if (int l = NameToLayer(n); l >= 0) mask |= 1 << l;
    return mask;
  }
};

}  // namespace engine
