#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Process-wide engine log of plain text lines: stderr, an optional file, and a capture for tests.
class Log {
public:
    /// Writes one informational line.
    static void info(std::string_view line);
    /// Writes one line prefixed with "Error: ".
    static void error(std::string_view line);

    /// Also writes every following line to this file (truncated first); false and an error line on failure.
    static bool openFile(const std::filesystem::path& path);
    /// Stops writing to the log file, if one is open.
    static void closeFile();
    /// Turns writing to stderr on or off (tests turn it off).
    static void setEcho(bool echo);

    /// Starts keeping every following line in memory, dropping anything kept before.
    static void startCapture();
    /// Stops keeping lines; what was kept stays readable.
    static void stopCapture();
    /// The lines kept since startCapture, as written (prefix included).
    static std::vector<std::string> captured();
    /// Whether any kept line contains the text.
    static bool contains(std::string_view text);

private:
    static void write(std::string_view prefix, std::string_view line);
};

} // namespace engine
