/*
 * Decodes picture bytes with stb_image into RGBA rows and hands rows out on demand. Open keeps the
 * encoded bytes beside the rows, so WithPixels can decode them again after LetDecodedGo has
 * dropped the rows.
 */
#include "engine/render/Image.h"

#include <stb_image.h>

#include <limits>

namespace engine {
namespace {

// stb_image takes the length as an int, so longer input is refused before the cast could wrap it.
bool Sized(const std::vector<uint8_t>& bytes, std::string* error) {
  if (!bytes.empty() && bytes.size() <= size_t(std::numeric_limits<int>::max())) return true;
  if (error) *error = "no picture data";
  return false;
}

}  // namespace

std::shared_ptr<Image> Image::Decode(const std::vector<uint8_t>& bytes, std::string* error) {
  if (!Sized(bytes, error)) return nullptr;
  int w = 0, h = 0, channels = 0;
  // The final 4 asks for RGBA whatever the source holds; `channels` receives the source's own
  // count.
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

std::shared_ptr<Image> Image::Open(std::vector<uint8_t> bytes, std::string* error) {
  auto image = Decode(bytes, error);
  if (!image) return nullptr;
  // Leaves pixels empty, so WithPixels falls through to decoded, then to encoded.
  image->decoded.swap(image->pixels);
  image->encoded = std::move(bytes);
  image->encoded.shrink_to_fit();  // a file read in pieces may hold far more than its size
  return image;
}

bool Image::WithPixels(const std::function<void(const uint8_t* rows)>& use) const {
  if (width <= 0 || height <= 0) return false;
  const size_t size = size_t(width) * size_t(height) * size_t(channels);
  if (encoded.empty() || !pixels.empty() || !decoded.empty()) {
    const std::vector<uint8_t>& rows = pixels.empty() ? decoded : pixels;
    if (rows.size() < size) return false;
    use(rows.data());
    return true;
  }
  int w = 0, h = 0, c = 0;
  stbi_uc* data = stbi_load_from_memory(encoded.data(), int(encoded.size()), &w, &h, &c, 4);
  // The caller reads rows by width and height, so a decode of any other size is withheld.
  const bool whole = data && w == width && h == height && channels == 4;
  if (whole) use(data);
  stbi_image_free(data);
  return whole;
}

}  // namespace engine
