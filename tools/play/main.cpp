/*
 * Plays one script on a `Player` and turns the outcome into an exit code: 0 for success, 1 for a
 * failure that the player describes, 2 for an exception that reaches `main`.
 */
#include <fmt/format.h>

#include "play/player.h"

namespace {

constexpr int kBadArguments = 2;

int Run(const std::vector<std::string>& arguments) {
    using namespace Play;

    Options given;
    given.Apply(arguments);
    if (!given.help.empty()) {
        fmt::print("{}", given.help);
        return EXIT_SUCCESS;
    }
    if (given.script.empty()) throw Failure("no script was given (see --help)");

    const Script script = Script::Load(given.script);
    // The command line is applied again last, so that it wins over the script's own options.
    Options options;
    options.Apply(script.options);
    options.Apply(arguments);

    Player player(options);
    const std::optional<std::string> whilePlaying = player.Run(script);
    // Follows a failed run too, so that the app is stopped and the report written.
    const std::optional<std::string> atTheEnd = player.Finish();
    if (!whilePlaying && !atTheEnd) return EXIT_SUCCESS;
    fmt::print(stderr, "{}\n", whilePlaying ? *whilePlaying : *atTheEnd);
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "kestrova-play: {}\n", error.what());
        return kBadArguments;
    }
}
