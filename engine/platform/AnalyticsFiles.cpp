/*
 * Does the analytics queue's file steps on the real disk and reports failure through return
 * values. Each append and newline check opens and closes its own stream, so no handle outlives a
 * call, and after a rename the next append starts a new file.
 */
#include "engine/platform/AnalyticsFiles.h"

#include <fstream>
#include <system_error>

namespace engine {

namespace {
class DiskFiles final : public AnalyticsFiles {
public:
    std::uintmax_t size(const std::filesystem::path& file) override {
        std::error_code ec;
        // A missing file gives an error here and counts as 0 bytes, so a first line is measured
        // against the cap alone.
        const auto n = std::filesystem::file_size(file, ec);
        return ec ? 0 : n;
    }
    bool endsWithNewline(const std::filesystem::path& file) override {
        std::ifstream in(file, std::ios::binary | std::ios::ate);
        // Opening at the end makes tellg the file's size, or -1 on failure.
        if (!in || in.tellg() <= 0) {
            return true;
        }
        in.seekg(-1, std::ios::end);
        return in.get() == '\n';
    }
    bool append(const std::filesystem::path& file, std::string_view bytes) override {
        std::ofstream out(file, std::ios::binary | std::ios::app);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Without the flush, buffered bytes could fail in the destructor, after the result was
        // returned.
        out.flush();
        return static_cast<bool>(out);
    }
    bool rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        std::error_code ec;
        std::filesystem::rename(from, to, ec);
        return !ec;
    }
    bool makeFolder(const std::filesystem::path& folder) override {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        return !ec && std::filesystem::is_directory(folder, ec);
    }
};
} // namespace

AnalyticsFiles& AnalyticsFiles::disk() {
    static DiskFiles files;
    return files;
}

} // namespace engine
