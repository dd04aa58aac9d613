// Packs sounds/*.yaml, and the ambiances in music/*.yaml: one clip for each named recipe.

#include <fmt/format.h>

#include <cmath>

#include "pack/step.h"
#include "pack/steps/sound/recipe_book.h"
#include "pack/steps/sound/recipe_renderer.h"

namespace Pack::Sound {
namespace {

constexpr double kPreviewGapSeconds = 0.15;

/// The recipe files that one job has opened.
class Shelf {
public:
    explicit Shelf(Job& job) : m_job(job) {}

    RecipeBook::Opener Opener() {
        return [this](const std::string& file, int line) -> RecipeBook& { return Open(file, line); };
    }

private:
    RecipeBook& Open(const std::string& file, int line) {
        const std::string key = m_job.SourceKey("sounds", file, line);
        if (!m_books.contains(key)) m_books.try_emplace(key, m_job.ReadYaml("sounds", key, line), Opener());
        return m_books.at(key);
    }

    Job& m_job;
    std::map<std::string, RecipeBook> m_books;
};

/// The lines that a recipe speaks itself, in its own layers: what it is `like` is another sound's.
void ListVoiceLines(const Recipe& recipe, std::vector<const Recipe*>& lines) {
    if (recipe.source == Source::Voice) lines.push_back(&recipe);
    if (recipe.source == Source::Layers) {
        for (const auto& layer : recipe.parts) ListVoiceLines(*layer, lines);
    }
}

/// Two characters who say the same syllables at the same pitch in the same voice sound like one.
std::string VoiceLineOf(const Recipe& line) {
    return fmt::format("{} {} {:.2f} {:.2f} {} {}", line.who, line.text, line.pitch, line.speed, line.fx, line.room);
}

/// A name that starts with "_" is only there for others to be like.
void RenderEach(Job& job, const std::function<void(const std::string& name, const RecipeRenderer::Clip&)>& use) {
    const Engine::Value sounds = job.Yaml();
    if (!sounds.IsMap()) job.Fail(sounds, "expected sounds by name, as in 'tap: {like: pop, pitch: 3}'");
    Shelf shelf(job);
    RecipeBook book(sounds, shelf.Opener());
    Studio studio(job);
    RecipeRenderer renderer(studio);

    std::map<std::string, std::string> speakers;  // of each voice line, the first sound that says it
    for (const std::string& name : sounds.Keys()) {
        try {
            std::vector<const Recipe*> lines;
            if (!name.starts_with('_') && name.find_first_of(".#") == name.npos) ListVoiceLines(*book.Get(name), lines);
            for (const Recipe* line : lines) {
                const auto [first, isNew] = speakers.try_emplace(VoiceLineOf(*line), name);
                if (!isNew && first->second != name) {
                    throw std::runtime_error(fmt::format(
                        "it says a line of {} in the same voice: give each character a voice of its own, by 'who' "
                        "or 'pitch', or make it 'like' that sound",
                        first->second));
                }
            }
            if (name.find_first_of(".#") != name.npos) throw std::runtime_error("a name has no '#' and no file ending");
            if (!name.starts_with('_')) use(name, renderer.Render(*book.Get(name)));
        } catch (const RecipeError& error) {
            job.Error(error.line, fmt::format("sound {}: {}", name, error.what()));
        } catch (const std::runtime_error& error) {
            job.Error(sounds[name].source.line, fmt::format("sound {}: {}", name, error.what()));
        }
    }
}

void PackSounds(Job& job) {
    RenderEach(job, [&](const std::string& name, const RecipeRenderer::Clip& clip) {
        Studio(job).EmitClip(name, clip.samples, 1, clip.loops);
    });
}

/// Draws the sounds one after the other, and prints where each starts.
void PreviewSounds(Job& job, const std::filesystem::path& png) {
    Samples all;
    RenderEach(job, [&](const std::string& name, const RecipeRenderer::Clip& clip) {
        const Samples& samples = clip.samples;
        MixInto(all, samples, all.size() + SampleCount(kPreviewGapSeconds));
        const Measures& figures = clip.measures;
        fmt::print(
            "at {:6.2f} s  lasts {:5.2f} s  peak {:.2f}  loudness {:5.1f} dB  below 150 Hz {:3.0f} %  above 6 kHz "
            "{:3.0f} %  small speaker -{:4.1f} dB  starts {:3.0f} ms  {}{}\n",
            double(all.size() - samples.size()) / kRate, double(samples.size()) / kRate, Peak(samples),
            20 * std::log10(figures.loudness), 100 * figures.lowShare, 100 * figures.highShare, figures.speakerLossDb,
            1000 * figures.leadSeconds, name, clip.loops ? " (loop)" : "");
    });
    Studio(job).DrawSpectrogram(all, png);
}

const StepRegistration kSounds(
    {.folder = "sounds", .endings = {".yaml"}, .pack = PackSounds, .preview = PreviewSounds, .isCollection = true});
const StepRegistration kAmbiances(
    {.folder = "music", .endings = {".yaml"}, .pack = PackSounds, .preview = PreviewSounds, .isCollection = true});

}  // namespace
}  // namespace Pack::Sound
