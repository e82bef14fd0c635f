#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Finds the line of a value inside JSON text, so data errors can name the line a person must fix.
/// `path` holds object keys and array indexes (as decimal text) from the root down. When the path does
/// not exist, the line of the deepest value that does is returned. Lines count from 1.
int jsonLineOf(std::string_view text, const std::vector<std::string>& path);

/// The path as a person reads it: "vehicles[2].name"; "(document)" for the root.
std::string jsonPathText(const std::vector<std::string>& path);

/// Line (from 1) of a byte offset in text.
int lineOfOffset(std::string_view text, std::size_t offset);

} // namespace engine
