#include "engine/render/Image.h"

#include <stb_image.h>

#include <limits>

namespace engine {

std::shared_ptr<Image> Image::Decode(const std::vector<uint8_t>& bytes, std::string* error) {
  if (bytes.empty() || bytes.size() > size_t(std::numeric_limits<int>::max())) {
    if (error) *error = "no picture data";
    return nullptr;
  }
  int w = 0, h = 0, channels = 0;
  stbi_uc* data = stbi_load_from_memory(bytes.data(), int(bytes.size()), &w, &h, &channels, 4);
  if (!data) {
    if (error) *error = stbi_failure_reason();
    return nullptr;
  }
  auto image = std::make_shared<Image>();
  image->width = w;
  image->height = h;
  image->pixels.assign(data, data + size_t(w) * size_t(h) * 4);
  stbi_image_free(data);
  return image;
}

}  // namespace engine
