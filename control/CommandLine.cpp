// The command line's answers: the usage text of --help, the version line of --version, the
// one-line refusal of any other argument (its control bytes escaped), and a failed write.
#include "control/CommandLine.h"

#include "engine/Product.h"

#include <cstring>
#include <string>

namespace {

const char *const kUsage =
    "Usage: tanglery [--help | --version]\n"
    "Tanglery, a single-player maze game: fill in a maze specification, get a random maze,\n"
    "and run it from its entrance on the left to its exit on the right.\n"
    "The game itself takes no arguments; see tanglery(6).\n"
    "\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n";

// An argument as it can be shown on a terminal: control characters and bytes above 126 written
// as \xNN, so a refused argument cannot move the cursor or change the terminal's state.
std::string Shown(const char *argument)
{
    std::string shown;
    for (const char *p = argument; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c >= 32 && c < 127) {
            shown += char(c);
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            shown += escaped;
        }
    }
    return shown;
}

} // namespace

std::optional<int> HandleCommandLine(int argc, const char *const *argv, std::FILE *out, std::FILE *err)
{
    if (argc <= 1) return std::nullopt;
    const bool help = std::strcmp(argv[1], "--help") == 0, version = std::strcmp(argv[1], "--version") == 0;
    const int refused = help || version ? 2 : 1;
    if (refused < argc) {
        std::fprintf(err, "tanglery: unknown argument '%s' (the game takes none; try 'tanglery --help')\n",
                     Shown(argv[refused]).c_str());
        return 2;
    }
    if (help)
        std::fputs(kUsage, out);
    else
        std::fprintf(out, "tanglery %s\n", ProductVersion);
    if (std::fflush(out) != 0 || std::ferror(out)) {
        std::fputs("tanglery: cannot write to standard output\n", err);
        return 1;
    }
    return 0;
}
