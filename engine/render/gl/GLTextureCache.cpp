/*
 * Maps the address of a picture to its GL texture, uploading inside Get when the picture is new,
 * has a new revision, or sits at an address whose former owner is gone. Entries hold weak
 * references, so the cache never keeps a picture alive, and a dead picture's texture stays until
 * EvictUnused runs or its address is used again. A one-texel white texture answers for whatever
 * has no texture of its own.
 */
#include "engine/render/gl/GLTextureCache.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Returns with the new texture still bound, which the constructor relies on when it fills the
// white one.
GLuint NewTexture(GLTextureCache::Use use) {
  const bool world = use == GLTextureCache::Use::World;
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // Interface pictures are drawn near their own size: no mipmaps, smooth scaling.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, world ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, world ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, world ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  return texture;
}

void Fill(int width, int height, const uint8_t* rgba) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

// An alpha-over-white picture takes a byte a texel, read back as white with that alpha.
// WebGL 2 can't swizzle, so there it is widened to RGBA.
void FillAlpha(int width, int height, const uint8_t* alpha) {
#ifndef __EMSCRIPTEN__
  // Rows come without padding. Under GL's default alignment of 4, a one-byte-a-texel picture 3
  // wide would be read as 4 bytes a row and come out skewed.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, alpha);
  // A stored byte of 128 is sampled as (1, 1, 1, 0.5).
  const GLint white[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
  for (int i = 0; i < 4; ++i) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R + i, white[i]);
#else
  std::vector<uint8_t> rgba(size_t(width) * size_t(height) * 4, 255);
  for (size_t i = 0; i < rgba.size() / 4; ++i) rgba[i * 4 + 3] = alpha[i];
  Fill(width, height, rgba.data());
#endif
}

// An entry's texture may have held an alpha picture before.
void UnSwizzle() {
#ifndef __EMSCRIPTEN__
  const GLint same[4] = {GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA};
  for (int i = 0; i < 4; ++i) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R + i, same[i]);
#endif
}

}  // namespace

GLTextureCache::GLTextureCache(Use use) : use_(use) {
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize_);
  white_ = NewTexture(use_);
  const uint8_t white[4] = {255, 255, 255, 255};
  Fill(1, 1, white);
  // The World filter reads mipmaps, and a texture without its full chain is incomplete and
  // wouldn't sample as white.
  if (use_ == Use::World) glGenerateMipmap(GL_TEXTURE_2D);
}

GLTextureCache::~GLTextureCache() {
  for (auto& [image, entry] : entries_) glDeleteTextures(1, &entry.texture);
  glDeleteTextures(1, &white_);
}

void GLTextureCache::Upload(Entry& entry, const Image& image) {
  if (!entry.texture) entry.texture = NewTexture(use_);
  glBindTexture(GL_TEXTURE_2D, entry.texture);
  // An oversized picture fails here, before its rows are asked for.
  const bool fits = image.width <= maxSize_ && image.height <= maxSize_;
  const bool drawn = fits && image.WithPixels([&](const uint8_t* rows) {
    if (image.channels == 1) {
      FillAlpha(image.width, image.height, rows);
    } else {
      UnSwizzle();
      Fill(image.width, image.height, rows);
    }
  });
  if (!drawn) {
    Log::Error("A picture of " + std::to_string(image.width) + "x" + std::to_string(image.height) + " with " +
               std::to_string(image.pixels.size() + image.encoded.size()) +
               " bytes can't be drawn; white stands in for it");
    glDeleteTextures(1, &entry.texture);
    // The entry stays, with its revision already recorded, so a failed picture isn't tried and
    // logged again on every Get, only once its revision changes.
    entry.texture = 0;
    return;
  }
  if (use_ == Use::World) glGenerateMipmap(GL_TEXTURE_2D);
  image.LetDecodedGo();
}

GLuint GLTextureCache::Get(const std::shared_ptr<const Image>& image) {
  if (!image) return white_;
  // try_emplace leaves an existing entry untouched, so its texture name is reused when the picture
  // is uploaded again.
  auto [it, isNew] = entries_.try_emplace(image.get());
  Entry& entry = it->second;
  // An expired entry at this address belonged to a picture since freed.
  if (isNew || entry.image.expired() || entry.revision != image->revision) {
    entry.image = image;
    entry.revision = image->revision;
    Upload(entry, *image);
  }
  return entry.texture ? entry.texture : white_;
}

void GLTextureCache::EvictUnused() {
  std::erase_if(entries_, [](auto& item) {
    if (!item.second.image.expired()) return false;
    // The texture may be 0 for a picture that couldn't be drawn; GL ignores that name.
    glDeleteTextures(1, &item.second.texture);
    return true;
  });
}

}  // namespace engine
