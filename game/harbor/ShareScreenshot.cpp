/*
 * Shows a taken picture in a preview panel with captions for sharing, saving and discarding. A
 * picture arrives as a sprite or is read from a file and turned into one; both ways end in
 * SetImage, which sizes the mount round the picture before showing it.
 */
#include "game/harbor/ShareScreenshot.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/FieldVisitor.h"
#include "engine/resources/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/ScreenParts.h"
#include "game/text/TextLoaderManager.h"

REGISTER_COMPONENT(ShareScreenshot);

ShareScreenshot* ShareScreenshot::Instantiate(engine::Transform* drivingInterface) {
  auto panel = engine::Resources::LoadTemplate("Interfaces/ShareScreenshot");
  if (!panel || !drivingInterface) {
    engine::Log::Error("The photo mode has no preview: Interfaces/ShareScreenshot is missing.");
    return nullptr;
  }
  engine::GameObject* made = engine::Instantiate(*panel, drivingInterface);
  if (!made) return nullptr;
  // The preview starts hidden, so its caller has to activate it when there is a picture to show.
  made->SetActive(false);
  return made->GetComponent<ShareScreenshot>();
}

void ShareScreenshot::Fields(engine::FieldVisitor& v) {
  v.Field("displayImage", displayImage);
  v.Field("shareText", shareText);
  v.Field("saveText", saveText);
  v.Field("discardText", discardText);
}

void ShareScreenshot::Start() {
  SetText(shareText, TextLoaderManager::GetText(TextIds::Share, true));
  SetText(saveText, TextLoaderManager::GetText("SavePhoto", true));
  SetText(discardText, TextLoaderManager::GetText(TextIds::Discard, true));
}

void ShareScreenshot::SetImage(std::shared_ptr<engine::Sprite> sprite) {
  engine::ui::Image* image = displayImage.get();
  if (!image || !sprite) return;
  // The mount is fitted first because the next statement moves the sprite away.
  FitMount(*image, *sprite);
  image->SetSprite(std::move(sprite));
}

// The mount hugs the picture, as large as the panel allows, whatever the screen's shape.
void ShareScreenshot::FitMount(const engine::ui::Image& image, const engine::Sprite& sprite) {
  engine::Transform* parent = image.transform()->parent();
  auto* mount = parent ? parent->GetComponent<engine::ui::RectTransform>() : nullptr;
  // A picture without width or height is left out, as the scale below divides by both.
  if (!mount || sprite.size.x <= 0 || sprite.size.y <= 0) return;
  // The smaller ratio keeps the whole picture inside the limit without distorting it. If the limit
  // were 800 by 600, a 1600 by 900 picture would give 0.5 and 0.67, so it is shown at 800 by 450;
  // the margin is then added on both sides.
  const float scale = std::min(maxPicture.x / sprite.size.x, maxPicture.y / sprite.size.y);
  mount->SetSizeDelta(sprite.size * scale + engine::Vector2(2 * pictureMargin, 2 * pictureMargin));
}

bool ShareScreenshot::SetImageFromFile(const std::string& file) {
  std::string error;
  auto bytes = engine::FileSystem::ReadAll(file, &error);
  // Decoding is tried only when the file was read, so error tells of the step that failed. On
  // failure the picture already on show stays.
  auto picture = bytes ? engine::Image::Decode(*bytes, &error) : nullptr;
  if (!picture) {
    engine::Log::Error("The picture " + file + " cannot be shown: " + error);
    return false;
  }
  SetImage(engine::Sprite::Whole(std::move(picture)));
  return true;
}
