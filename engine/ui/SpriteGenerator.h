#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/ui/Picture.h"

namespace engine::ui {

// Pictures for a flat interface style, made from a key instead of a file:
//   gen:rounded?radius=24&border=0   white rounded rectangle (border = outline width, 0 = filled)
//   gen:circle?radius=64&border=0    white disc or ring
//   gen:gradient?from=#RRGGBBAA&to=#RRGGBBAA&dir=vertical|horizontal&size=256
//   gen:shadow?radius=24&blur=16     soft shadow of a rounded rectangle
//   gen:spinner?radius=48&thickness=10&sweep=270   an arc fading toward its tail
// Shapes are white so an Image's colour tints them; rounded, circle and shadow come
// with 9-slice borders so a Sliced image stretches them to any size.
class SpriteGenerator {
 public:
  struct Result {
    std::shared_ptr<Picture> image;
    Vector4 border{0, 0, 0, 0};  // left, bottom, right, top, in pixels
  };
  // nullopt when the key names no generator; parameter faults are reported in
  // `problems` and replaced by defaults.
  static std::optional<Result> Generate(const std::string& key, std::vector<std::string>& problems);
  static bool IsGeneratorKey(const std::string& key) { return key.rfind("gen:", 0) == 0; }

 private:
  using Params = std::map<std::string, std::string>;
  static Params ParseParams(const std::string& query, std::vector<std::string>& problems);
  static Result Rounded(const Params& p, std::vector<std::string>& problems);
  static Result Circle(const Params& p, std::vector<std::string>& problems);
  static Result Gradient(const Params& p, std::vector<std::string>& problems);
  static Result Shadow(const Params& p, std::vector<std::string>& problems);
  static Result Spinner(const Params& p, std::vector<std::string>& problems);
};

}  // namespace engine::ui
