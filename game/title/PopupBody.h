#pragma once

namespace engine {
class GameObject;
}

// The body of a small popup, below its header: the parts shown share its height
// evenly, so a part left out (a link without an address) leaves no gap.
struct PopupBody {
  // Spaces the active children of `body` evenly from top to bottom, each centred
  // across; nothing happens without a body or a rectangle to lay out in.
  static void SpreadRows(engine::GameObject* body);
};
