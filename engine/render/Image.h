#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A picture in memory, rows top to bottom: 8-bit RGBA, or one byte a pixel for a white
// picture whose alpha is the byte (a font's coverage). A picture opened from a file keeps
// the file's bytes and lets its decoded rows go once uploaded, so they live on the GPU alone.
struct Image {
  int width = 0;
  int height = 0;
  int channels = 4;  // 4: RGBA; 1: alpha over white
  std::vector<uint8_t> pixels;
  // PNG or JPEG bytes standing in for empty pixels, and their rows until they are let go.
  std::vector<uint8_t> encoded;
  mutable std::vector<uint8_t> decoded;
  // Bump after changing the pixels of a picture already drawn, so it is uploaded again.
  uint32_t revision = 0;

  // Decodes PNG or JPEG bytes; nullptr (with the reason in error) when they aren't a picture.
  static std::shared_ptr<Image> Decode(const std::vector<uint8_t>& bytes, std::string* error = nullptr);
  // Decodes them as Decode does, keeping the bytes for when the rows are needed again.
  static std::shared_ptr<Image> Open(std::vector<uint8_t> bytes, std::string* error = nullptr);
  // Hands the rows to `use`: the pixels, the decoded rows, or the bytes decoded for the call.
  // False, without calling it, when there are too few pixels or the bytes fail to decode.
  bool WithPixels(const std::function<void(const uint8_t* rows)>& use) const;
  // Frees the decoded rows of an opened file (once the GPU has them).
  void LetDecodedGo() const { std::vector<uint8_t>().swap(decoded); }
};

}  // namespace engine
