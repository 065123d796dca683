#pragma once
#include <string>

#include "game/core/enums/AllPorts.h"

namespace engine {
struct CommandLine;
class Transform;
}  // namespace engine

// The look-around of `marenostrum --view-port NAME --screenshot FILE`: the sea, the sky, the
// map and one place in full detail, shot from a ship's deck at its start point and from above.
class PortViewer {
 public:
  // The exit code: 0 when both pictures were written, 2 for a bad place name or no file.
  static int Run(const engine::CommandLine& options);
  // FILE with "_aerial" before its extension.
  static std::string AerialPath(const std::string& path);

 private:
  static bool Shoot(const std::string& path);
};
