/*
 * Reads command-line words into an `Options` by way of CLI11. A word list changes only the options
 * it names, so several lists can be applied one after another to the same object, the later
 * winning; settings from `--set` add up instead.
 */
#include "play/options.h"

#include <CLI/CLI.hpp>

#include "play/failure.h"

namespace Play {
namespace {

void Declare(CLI::App& parser, Options& options, std::vector<std::string>& assignments) {
    // Holds for the options declared after it: one given twice keeps its last value. `--set`
    // overrides this with `take_all`, and takes one value at a time, so that in `--set a=1 intro`
    // the second word is still the script.
    parser.option_defaults()->take_last();
    parser.add_option("SCRIPT", options.script, "The script; - for standard input");
    parser.add_option("--seed", options.seed, "For the app's random numbers and the monkey's")->type_name("N");
    parser.add_option("--size", options.size, "The screen's size")->type_name("WxH");
    parser.add_option("--data", options.dataFolder, "The data folder (a fresh temporary one)")->type_name("DIR");
    parser.add_option("--settings", options.settingsFile, "A file of KEY=VALUE lines")->type_name("FILE");
    parser.add_option("--set", assignments, "One setting; {fixtures}, {content} and {data} stand for folders")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false)
        ->take_all();
    parser.add_option("--scene", options.scene, "Start this scene alone: a name, or PACK/STEM")->type_name("NAME");
    parser.add_flag("--managers", options.managers, "Bring the managers up, and start --scene in place of the hub");
    parser.add_option("--shots", options.shotsFolder, "Where screenshots go (shots)")->type_name("DIR");
    parser.add_option("--report", options.reportFile, "Write figures about the run, as JSON")->type_name("FILE");
    parser.add_flag("--draw", options.draw, "Draw every frame");
    parser.add_flag("--real-time", options.realTime, "Sixty frames a second, without waiting for loads");
    parser.add_flag("-v,--verbose", options.verbose, "Print each line and the whole log");
}

}  // namespace

void Options::Apply(std::span<const std::string> arguments) {
    CLI::App parser("Plays Kestrova by script, off screen. See docs/playing.md.", "kestrova-play");
    // Parsing replaces the contents of a bound vector, so the new settings are gathered apart and
    // appended once the parse has succeeded.
    std::vector<std::string> newAssignments;
    Declare(parser, *this, newAssignments);
    try {
        // CLI11 takes a vector of arguments in reverse order.
        parser.parse(std::vector<std::string>(arguments.rbegin(), arguments.rend()));
    } catch (const CLI::Success&) {
        help = parser.help();
    } catch (const CLI::ParseError& error) {
        throw Failure("{} (see --help)", error.what());
    }
    assignments.insert(assignments.end(), newAssignments.begin(), newAssignments.end());
}

}  // namespace Play
