/*
 * Holds a scene's name and root objects; outsiders can read the list, while changing it is left to
 * the friends below.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: it owns its root objects.
class Scene {
 public:
  explicit Scene(std::string name);
  // Defined in Scene.cpp, because destroying roots_ needs the complete GameObject type.
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  const std::vector<std::unique_ptr<GameObject>>& rootObjects() const { return roots_; }
  int rootCount() const { return int(roots_.size()); }

 private:
  friend class GameObject;
  friend class Transform;
  friend class World;
  friend void DontDestroyOnLoad(GameObject* object);
  GameObject* AdoptRoot(std::unique_ptr<GameObject> object, int index = -1);
  // The caller becomes the owner: dropping the result destroys the object.
  std::unique_ptr<GameObject> ReleaseRoot(GameObject* object);

  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
