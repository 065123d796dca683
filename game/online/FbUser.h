#pragma once
#include <string>

// A social-network user as the social layer knows it.
struct FbUser {
  std::string id;
  std::string name;
  std::string texture;  // address of the picture; no picture is downloaded
  int score = 0;
};
