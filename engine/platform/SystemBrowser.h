#pragma once
// Shows a web address to the player outside the game: the desktop's browser, or a new
// tab of the browser the game runs in. The caller has checked it is a web address (or,
// on the desktop, a file for its default viewer).
#include <string>

namespace engine::SystemBrowser {

bool Open(const std::string& url);

}  // namespace engine::SystemBrowser
