#pragma once
#include "engine/render/gl/GLApi.h"

#include <memory>
#include <unordered_map>

#include "engine/render/Image.h"

namespace engine {

// GL textures for pictures, uploaded once per picture (and again when its revision
// changes) and freed once nobody holds the picture; a picture opened from a file lets
// its decoded rows go once uploaded. The interface's are sampled as
// they are; the 3-D stage's repeat and get mipmaps, as they are seen from afar.
class GLTextureCache {
 public:
  enum class Use { Interface, World };
  explicit GLTextureCache(Use use = Use::Interface);
  ~GLTextureCache();
  GLTextureCache(const GLTextureCache&) = delete;
  GLTextureCache& operator=(const GLTextureCache&) = delete;

  // The texture for a picture; plain white for none or for one that can't be drawn.
  GLuint Get(const std::shared_ptr<const Image>& image);
  // Frees the textures of pictures that no longer exist.
  void EvictUnused();
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::weak_ptr<const Image> image;
    GLuint texture = 0;  // 0: the picture can't be drawn, white stands in
    uint32_t revision = 0;
  };
  void Upload(Entry& entry, const Image& image);

  std::unordered_map<const Image*, Entry> entries_;
  Use use_;
  GLuint white_ = 0;
  GLint maxSize_ = 0;
};

}  // namespace engine
