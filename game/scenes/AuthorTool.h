#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace game {

/// The authoring aids as sub-commands: `level N|DESCRIPTION` prints a track's butted layout,
/// `checkpoints` lists where each track's checkpoints go, `challenges` rewrites the Challenge targets
/// in the economy file from the tracks.
class AuthorTool {
public:
    /// The sub-commands, for the command line's check.
    static const std::vector<std::string>& commands();
    /// Runs `args` (the sub-command and its values) against the content folder; the process exit code.
    static int run(const std::vector<std::string>& args, const std::string& contentDir, std::ostream& out);

private:
    static int level(const std::vector<std::string>& args, std::ostream& out);
    static int checkpoints(std::ostream& out);
    static int challenges(const std::string& contentDir, std::ostream& out);
};

} // namespace game
