#pragma once

#include <string>

namespace game {

/// Hands one changed attribute to the save file's owner. Without a live owner the change stays in memory
/// , so a record can be changed before the start-up scene exists without a crash.
void writeThroughById(const char* parent, const char* element, int id, const char* attribute,
                      const std::string& text);
void writeThroughByElement(const char* parent, const char* element, const char* attribute,
                           const std::string& text);

} // namespace game
