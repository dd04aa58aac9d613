#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/core/value.h"
#include "pack/steps/sound/recipe.h"

namespace Pack::Sound {

/// A mistake in a recipe, at a line of its file.
struct RecipeError : std::runtime_error {
    RecipeError(const Engine::Value& where, const std::string& message)
        : std::runtime_error(message), line(where.source.line) {}
    int line;
};

/// The named sounds of one YAML file, each read when it is first asked for.
class RecipeBook {
public:
    /// Opens another file by "pack/stem" or its bare stem, for the line that names it.
    using Opener = std::function<RecipeBook&(const std::string& file, int line)>;

    /// The file whose sounds any recipe can be `like` by their bare names.
    static constexpr const char* kLibrary = "global/base";

    RecipeBook(Engine::Value sounds, Opener open) : m_sounds(std::move(sounds)), m_open(std::move(open)) {}

    /// `name` is a key of the file. Throws `RecipeError`.
    std::shared_ptr<const Recipe> Get(const std::string& name);

private:
    Recipe Read(const Engine::Value& from);
    void ReadSource(Source source, const Engine::Value& from, Recipe& recipe);
    std::shared_ptr<const Recipe> FindLike(const Engine::Value& reference);
    /// The key of the sound with this name, whose folders may be left out; empty when there is none.
    std::string KeyOf(std::string_view name) const;

    Engine::Value m_sounds;
    Opener m_open;
    std::map<std::string, std::shared_ptr<const Recipe>> m_recipes;
    std::set<std::string> m_reading;
};

}  // namespace Pack::Sound
