/*
 * Saves frames as PNG files, either at once or through a queue. Capture only queues a request; the
 * renderer checks pending() while drawing a frame and passes the picture to Deliver, which empties
 * the queue and reports to each callback. Both ways end in Save, which logs the outcome.
 */
#include "engine/render/Screenshot.h"

#include <stb_image_write.h>

#include <filesystem>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

struct Request {
  std::string path;
  std::function<void(bool)> done;
};

std::vector<Request>& Pending() {
  static std::vector<Request> pending;
  return pending;
}

bool Save(const Image* frame, const std::string& path) {
  // The reason logged for a null frame; WritePng replaces it when it fails.
  std::string error = "nothing is drawn in this run";
  if (frame && Screenshot::WritePng(*frame, path, &error)) {
    Log::Info("Screenshot saved to " + path);
    return true;
  }
  Log::Error("Screenshot " + path + " not saved: " + error);
  return false;
}

}  // namespace

void Screenshot::Capture(const std::string& path, std::function<void(bool)> done) {
  Pending().push_back({path, std::move(done)});
}

bool Screenshot::CaptureNow(const std::string& path) {
  // Requests already queued are delivered by this frame too. If OpenGL can't start, ReadPixels
  // gives null and Save logs the failure.
  if (Renderer::EnsureOpenGL()) Renderer::DrawFrame(Screen::area());
  return Save(Renderer::ReadPixels().get(), path);
}

bool Screenshot::WritePng(const Image& image, const std::string& path, std::string* error) {
  // Four bytes per pixel, so 2 x 2 needs at least 16; the size_t casts keep large products from
  // overflowing int.
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() < size_t(image.width) * size_t(image.height) * 4) {
    *error = "the picture is empty";
    return false;
  }
  std::vector<uint8_t> bytes;
  auto append = [](void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    out->insert(out->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
  };
  if (!stbi_write_png_to_func(append, &bytes, image.width, image.height, 4, image.pixels.data(), image.width * 4)) {
    *error = "the PNG encoder failed";
    return false;
  }
  const auto folder = std::filesystem::path(path).parent_path();
  if (!folder.empty() && !FileSystem::CreateDirectories(folder.string(), error)) return false;
  return FileSystem::WriteAtomic(path, bytes, error);
}

bool Screenshot::pending() { return !Pending().empty(); }

void Screenshot::Deliver(const Image* frame) {
  std::vector<Request> requests;
  // Emptied before the callbacks run: one that calls Capture again queues for a later frame
  // instead of growing the vector being looped over.
  requests.swap(Pending());
  for (Request& request : requests) {
    const bool written = Save(frame, request.path);
    if (request.done) request.done(written);
  }
}

}  // namespace engine
