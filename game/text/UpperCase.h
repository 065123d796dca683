#pragma once
#include <string>
#include <string_view>

// Capitals of a UTF-8 text for the interface: the Latin letters of the supported
// languages (ASCII, Latin-1 and Latin Extended-A) are upper-cased, "ß" becomes "SS",
// everything else is kept (bytes that are not valid UTF-8 become U+FFFD).
std::string ToUpperCase(std::string_view text);
