#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A picture in memory, rows top to bottom: 8-bit RGBA, or one byte a pixel for a white
// picture whose alpha is the byte (a font's coverage). A picture opened from a file may
// keep only the file's bytes: it is decoded when drawn, so its pixels live on the GPU alone.
struct Image {
  int width = 0;
  int height = 0;
  int channels = 4;  // 4: RGBA; 1: alpha over white
  std::vector<uint8_t> pixels;
  // PNG or JPEG bytes standing in for empty pixels.
  std::vector<uint8_t> encoded;
  // Bump after changing the pixels of a picture already drawn, so it is uploaded again.
  uint32_t revision = 0;

  // Decodes PNG or JPEG bytes; nullptr (with the reason in error) when they aren't a picture.
  static std::shared_ptr<Image> Decode(const std::vector<uint8_t>& bytes, std::string* error = nullptr);
  // Reads only the size and keeps the bytes; nullptr (with the reason) when their header
  // is not a picture's. A body that fails to decode later draws as no picture.
  static std::shared_ptr<Image> Open(std::vector<uint8_t> bytes, std::string* error = nullptr);
  // Hands the rows to `use`: the pixels, or the kept bytes decoded for the call alone.
  // False, without calling it, when there are too few pixels or the bytes fail to decode.
  bool WithPixels(const std::function<void(const uint8_t* rows)>& use) const;
};

}  // namespace engine
