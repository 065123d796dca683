#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A picture in memory, 8-bit RGBA, rows top to bottom.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;
  // Bump after changing the pixels of a picture already drawn, so it is uploaded again.
  uint32_t revision = 0;

  // Decodes PNG or JPEG bytes; nullptr (with the reason in error) when they aren't a picture.
  static std::shared_ptr<Image> Decode(const std::vector<uint8_t>& bytes, std::string* error = nullptr);
};

}  // namespace engine
