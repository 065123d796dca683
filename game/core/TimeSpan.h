#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A span of time in ticks of 100 ns, the unit the save files count in.
using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

// "[-][d.]hh:mm:ss[.fffffff]", e.g. "06:00:00", "1.02:03:04.5000000".
std::string FormatTimeSpan(TimeSpan span);
// The inverse of FormatTimeSpan; nullopt for text of any other shape.
std::optional<TimeSpan> ParseTimeSpan(std::string_view text);

// Whole units of a span, truncated toward zero.
inline int64_t TotalSeconds(TimeSpan span) { return std::chrono::duration_cast<std::chrono::seconds>(span).count(); }
