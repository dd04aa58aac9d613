// kestrova-pack: compiles content/ and tests/fixtures/. See docs/content.md.

#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <iostream>

#include "pack/filming.h"
#include "pack/inspection.h"
#include "pack/packer.h"
#include "pack/step_cache.h"
#include "pack/tune_set.h"

namespace fs = std::filesystem;

namespace {

// What the command line asks for. DefaultOptions fills the packer's part before parsing, and an
// empty string or path means that the option was not given.
struct Arguments {
    Pack::PackerOptions packer;
    bool listUnused = false;
    bool listTunes = false;
    std::string typeToDescribe;
    fs::path sourceToPreview;
    fs::path previewFile;
};

/// The packer lies in bin/ of a build folder, somewhere inside the project.
Pack::PackerOptions DefaultOptions() {
    // For a program at /p/build/debug/bin/kestrova-pack this gives /p/build/debug. The link is
    // resolved by the system, so the working folder plays no part.
    const fs::path build = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    // The search climbs from the build folder to the nearest folder that holds the presets, and
    // stops at the root if there is none.
    fs::path project = build;
    while (project.has_relative_path() && !fs::exists(project / "CMakePresets.json")) project = project.parent_path();
    return {.project = project, .out = build / "content", .cache = Pack::StepCache::DefaultFolder()};
}

// The options are bound to the fields by reference, so the arguments must outlive the parsing. A
// field whose option is absent keeps its default.
void Declare(CLI::App& app, Arguments& arguments) {
    app.add_option("--project", arguments.packer.project, "The folder that holds content/");
    app.add_option("--out", arguments.packer.out, "Where app/, server/ and fixtures/ are written");
    app.add_option("--cache", arguments.packer.cache, "Where the results of slow steps are kept");
    app.add_flag("--unused", arguments.listUnused,
                 "List the component types that no shipped scene, film or template holds");
    app.add_flag("--tunes", arguments.listTunes,
                 "Print a table of the shipped tunes: key, metre, tempo, length and arrangement");
    app.add_option("--describe", arguments.typeToDescribe, "Print a type's fields, defaults and operations");
    app.add_option("--preview", arguments.sourceToPreview, "Draw a picture's sprites or a rig's animations as a PNG");
    app.add_option("--png", arguments.previewFile, "Where the preview goes (default: previews/ beside the output)");
    app.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return std::string("kestrova-pack: ") + error.what() + '\n'; });
}

// Returns false if the source has mistakes. They go to the error stream, and the picture's path
// goes to the standard output only when there are none, so a script can read it from there.
bool Preview(const Arguments& arguments) {
    fs::path png = arguments.previewFile;
    if (png.empty()) {
        // With the output in /p/build/content, the source cat.yaml is drawn into
        // /p/build/previews/cat.png.
        png = arguments.packer.out.parent_path() / "previews" / (arguments.sourceToPreview.stem().string() + ".png");
    }
    Pack::Diagnostics diagnostics;
    Pack::Preview(Pack::SourceTree(arguments.packer.project), arguments.sourceToPreview, png, diagnostics);
    diagnostics.Print(std::cerr);
    if (diagnostics.Count() == 0) std::cout << png.string() << '\n';
    return diagnostics.Count() == 0;
}

void PrintTunes(const Pack::PackBuilds& builds) {
    std::cout << "| tune | key | metre | tempo | loop | melody | arrangement |\n|---|---|---|---|---|---|---|\n";
    for (const Pack::TuneCard& tune : Pack::ShippedTunes(builds)) {
        fmt::print("| {} | {} | {} | {:.0f} | {:.0f} s, {} bars | {} | {} |\n", fs::path(tune.label).stem().string(),
                   tune.key, tune.metre, tune.beatsPerMinute, tune.seconds, tune.bars.size(), tune.melody,
                   tune.arrangement);
    }
}

// Describing, previewing and listing tunes each end the run without packing, and the first one
// given in that order wins. The result becomes the exit code.
bool Run(const Arguments& arguments) {
    if (!arguments.typeToDescribe.empty()) {
        std::cout << Pack::DescribeType(arguments.typeToDescribe);
        return true;
    }
    if (!arguments.sourceToPreview.empty()) return Preview(arguments);
    if (arguments.listTunes) {
        PrintTunes(Pack::Packer(arguments.packer).Builds());
        return true;
    }

    Pack::Packer packer(arguments.packer);
    const size_t mistakes = packer.Run(std::cerr);
    if (mistakes > 0) std::cerr << "kestrova-pack: mistakes in the content: " << mistakes << '\n';
    // Filming plays the packed scenes from the output folder, so it must follow the run, and
    // content with mistakes is not filmed.
    if (mistakes == 0) Pack::FilmCartoons(packer.Builds(), arguments.packer);
    if (arguments.listUnused) {
        for (const std::string& type : packer.UnusedComponents()) std::cout << type << '\n';
    }
    return mistakes == 0;
}

}  // namespace

// The try block spans the whole function, so it also catches what DefaultOptions throws while the
// arguments are being set up.
int main(int argc, char** argv) try {
    Arguments arguments{.packer = DefaultOptions()};
    CLI::App app("Compiles Kestrova's content. Without options it packs what has changed.");
    Declare(app, arguments);
    // Returns from main by itself when parsing fails or help is asked for.
    CLI11_PARSE(app, argc, argv);
    return Run(arguments) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "kestrova-pack: " << error.what() << '\n';
    return EXIT_FAILURE;
}
