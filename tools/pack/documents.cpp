/*
 * Turns YAML files into drafts. `Compile` lets `Sections` split a file into its assets, with
 * parameters and rows worked out, and `MakeDraft` takes off address and name before `Expand` fills
 * in what the asset names. `Expand` reaches other files through `Import`, which runs `Sections`
 * and `Expand` on them in turn, so templates can nest. Parsed files are shared between threads
 * behind a mutex, while an `Expansion` serves one call of `Compile`.
 */
#include "pack/documents.h"

#include <fmt/format.h>

#include <algorithm>

#include "pack/overrides.h"
#include "pack/parameters.h"
#include "pack/step.h"
#include "pack/yaml.h"

using namespace Engine;

namespace Pack {
namespace {

constexpr std::string_view kScenes = "scenes";
constexpr std::string_view kTemplates = "templates";
// Takes the place of a search for cycles: a file that imports itself runs into this depth and is
// reported.
constexpr size_t kMaxNesting = 32;

struct DocumentFolder {
    std::string_view name;
    std::string_view kind;
};

constexpr std::array<DocumentFolder, 3> kFolders = {
    {{kScenes, kSceneKind}, {kTemplates, kTemplateKind}, {"data", kDataKind}}};

// Null for a folder outside the table. `Takes` tests for that, and `MakeDraft` relies on it when
// it dereferences the result.
const DocumentFolder* FolderOf(const Source& source) {
    const auto found = std::ranges::find(kFolders, source.folder, &DocumentFolder::name);
    return found == kFolders.end() ? nullptr : &*found;
}

// Keys that steer the compiling are removed this way, so they do not end up among the asset's own
// fields.
Value Take(Value& map, std::string_view key) {
    Value taken = map[key];
    map.Erase(key);
    return taken;
}

/// One asset of a file: the whole file, a row of its `each`, or an entry of its `assets`.
struct Section {
    std::string part;
    Value body;
};

std::vector<Section> Sections(Value document, const Value& use) {
    ExpectMap(document, "the file");
    // The parameters come first because the rows and texts of each asset are worked out with them.
    const Value scope = BindParameters(Take(document, "params"), use);
    std::vector<Section> sections;
    const auto add = [&](const Value& item, bool isOneOfMany) {
        for (Value& body : Repeat(item, scope)) {
            // The name becomes the part, which tells the assets of one file apart, as in
            // "card#red".
            if (isOneOfMany && !body.Find("name")) throw Mistake(body.source, "each asset of this file needs a name");
            sections.push_back({isOneOfMany ? AsText(body["name"]) : "", std::move(body)});
        }
    };
    if (!document.Find("assets")) {
        // Without `assets`, a file with `each` yields one named section a row; any other is a
        // single section with an empty part.
        add(document, document.Find("each") != nullptr);
        return sections;
    }
    const Value assets = Take(document, "assets");
    for (size_t i = 0; i < assets.Size(); ++i) {
        ExpectMap(assets[i], "an asset");
        // What is left of the document is the common ground of its assets. With `type: T` beside
        // `assets: {a: , b: {size: 2}}`, both get type T and their key as the name, and b has a
        // size as well.
        Value item = document;
        if (assets.IsMap()) item.Set("name", WrittenAt(assets.Keys()[i], assets[i]));
        if (!assets[i].IsNull()) MergeFields(item, assets[i]);
        add(item, true);
    }
    return sections;
}

/// Splits a data asset's map into the `type` and `fields` that its loader reads.
Value AsDataAsset(Value body) {
    Value data = WrittenAt(Value::Map(), body);
    data.Set("type", Take(body, "type"));
    if (data["type"].Text().empty()) throw Mistake(body.source, "a data asset needs a 'type'");
    Value fields = WrittenAt(Value::Map(), body);
    // `{type: T, size: 3}` becomes `{type: T, fields: {size: 3}}`. An explicit `fields` map is
    // merged in last, and can hold a field called `type` or `name`, which at the top level would
    // be taken for the asset's own.
    const Value reserved = Take(body, "fields");
    if (body.IsMap()) MergeFields(fields, body);
    if (!reserved.IsNull()) MergeFields(fields, reserved);
    data.Set("fields", std::move(fields));
    return data;
}

}  // namespace

/// Follows the `from` and `include` keys of one file.
class Documents::Expansion {
public:
    Expansion(Documents& documents, Compiled& compiled, Diagnostics& diagnostics)
        : m_documents(documents), m_compiled(compiled), m_diagnostics(diagnostics) {}

    Draft MakeDraft(const Source& source, Section section) {
        const DocumentFolder& folder = *FolderOf(source);
        Draft draft{.kind = std::string(folder.kind), .part = std::move(section.part), .source = &source};
        const Value addresses = Take(section.body, "address");
        for (const Value& address : ItemsOf(addresses)) draft.addresses.push_back(AsText(address));
        if (section.body.Find("name")) draft.name = AsText(Take(section.body, "name"));
        draft.data = Expand(std::move(section.body), folder.name);
        // `Import` gives what it brings in a name, so `Expand` can put one back after the line
        // above took it out. `draft.name` is what counts from here on.
        draft.data.Erase("name");
        if (folder.kind == kDataKind) draft.data = AsDataAsset(std::move(draft.data));
        return draft;
    }

private:
    /// The map with all that it names filled in. Its `from` names a file of `folder`.
    Value Expand(Value map, std::string_view folder) {
        const bool isTree = folder == kScenes || folder == kTemplates;
        // Starts from the imported asset, or from an empty map with the same source position, and
        // the map's own content is merged over it below.
        Value base = map.Find("from") ? Import(folder, map["from"], map) : WrittenAt(Value::Map(), map);
        if (map.Find("with") && !map.Find("from")) throw Mistake(map["with"].source, "'with' needs a 'from'");
        // Erased only now, since `Import` needs the whole map to bind the parameters, and before
        // the merge, so that they do not reach the result.
        for (const std::string_view key : {std::string_view("from"), std::string_view("with"), kRowKey}) map.Erase(key);
        // Included scenes join the base first, so that the scene's own objects are merged over
        // them.
        if (folder == kScenes) Include(Take(map, "include"), base);
        if (isTree) {
            // Nested templates are filled in before the merge. The base needs no such step, as its
            // own `Expand` has done it.
            ExpandDescendants(map);
            MergeObject(base, map);
        } else if (map.IsMap()) {
            MergeFields(base, map);
        }
        return base;
    }

    void ExpandDescendants(Value& object) {
        if (Value* overrides = object.Find("overrides")) {
            // An override may carry children too, and these can name templates like any others.
            for (Value& change : overrides->Items()) ExpandDescendants(change);
        }
        Value* children = object.Find("children");
        if (!children) return;
        if (!children->IsList() && !children->IsNull()) throw Mistake(children->source, "'children' must be a list");
        for (Value& child : children->Items()) {
            // A child that comes from a template gets a scope of its own unless the file sets
            // `scope` itself. This must happen while `from` is still there, as `Expand` erases it.
            const bool isNested = child.Find("from") != nullptr;
            if (isNested && !child.Find("scope")) child.Set("scope", WrittenAt(true, child));
            // Each child is attempted by itself, so a mistake in one does not hide those of its
            // siblings. The child is assigned only on success and so still has its name after a
            // failure.
            if (m_diagnostics.Attempt(child.source.file, [&] { child = Expand(child, kTemplates); })) continue;
            // An empty object stands in, so that the rest of the file is still checked.
            const Value name = child["name"];
            child = WrittenAt(Value::Map(), child);
            if (!name.IsNull()) child.Set("name", name);
        }
    }

    void Include(const Value& includes, Value& scene) {
        for (const Value& include : ItemsOf(includes)) {
            // An entry is either a plain name or a map with `from`; as a map it also serves as the
            // source of the parameters.
            Value included = Import(kScenes, include.IsMap() ? include["from"] : include, include);
            // The including scene keeps its own name.
            included.Erase("name");
            MergeObject(scene, included);
        }
    }

    Value Import(std::string_view folder, const Value& name, const Value& use) {
        if (m_nesting == kMaxNesting) throw Mistake(name.source, fmt::format("'{}' contains itself", name.Text()));
        const std::string_view text = name.Text();
        // "card#red" splits into "card" and "red". Without a hash both cuts are held to the text's
        // length, since `substr` throws beyond it; the part is then empty and matches the section
        // of a file that holds one asset.
        const size_t hash = std::min(text.find('#'), text.size());
        const Source& source = Resolve(folder, text.substr(0, hash), name);
        const std::string_view part = text.substr(std::min(hash + 1, text.size()));

        std::vector<std::string> names;
        for (Section& section : Sections(m_documents.Parsed(source), use)) {
            names.push_back(fmt::format("{}#{}", text.substr(0, hash), section.part));
            if (section.part != part) continue;
            // An address belongs to the imported asset itself and must not pass to each place that
            // uses it.
            section.body.Erase("address");
            if (!section.body.Find("name")) section.body.Set("name", WrittenAt(source.path.stem().string(), name));
            // A copy with its own depth: siblings do not add to each other's count, yet what they
            // find goes to the same `Compiled` and `Diagnostics`.
            Expansion inner = *this;
            ++inner.m_nesting;
            return inner.Expand(std::move(section.body), folder);
        }
        throw Mistake(name.source, UnknownName("asset", text, names));
    }

    const Source& Resolve(std::string_view folder, std::string_view stem, const Value& where) {
        const SourceTree& tree = m_documents.m_tree;
        try {
            // The search starts from the pack in which the name was written, so a template's own
            // references hold when another pack uses it.
            const SourcePack* writer = tree.PackOfFile(where.source.file);
            const Source& source = tree.Resolve(folder, stem, writer ? writer->name : "");
            m_compiled.packsRead.insert(source.pack);
            return source;
        } catch (const std::runtime_error& error) {
            // Thrown again as a `Mistake` to add the position of the name.
            throw Mistake(where.source, error.what());
        }
    }

    Documents& m_documents;
    Compiled& m_compiled;
    Diagnostics& m_diagnostics;
    size_t m_nesting = 0;
};

bool Documents::Takes(const Source& source) { return FolderOf(source) && source.path.extension() == ".yaml"; }

std::vector<std::string> Documents::Folders() {
    std::vector<std::string> names;
    for (const DocumentFolder& folder : kFolders) names.emplace_back(folder.name);
    return names;
}

const Value& Documents::Parsed(const Source& source) {
    {
        const std::scoped_lock lock(m_mutex);
        if (const auto found = m_parsed.find(&source); found != m_parsed.end()) return found->second;
    }
    // Parsed outside the lock, so that threads can read different files at once. Two may parse the
    // same file; `try_emplace` keeps the first result, and both callers get that one.
    Value document = ParseYaml(ReadFile(source.path), source.label);
    const std::scoped_lock lock(m_mutex);
    return m_parsed.try_emplace(&source, std::move(document)).first->second;
}

Compiled Documents::Compile(const Source& source, Diagnostics& diagnostics) {
    Compiled compiled;
    const Value& document = Parsed(source);
    // A file whose name starts with an underscore yields no drafts of its own. `Import` makes no
    // such test, so it can serve as material for others.
    if (source.path.stem().string().starts_with('_') || !StandsAlone(document)) return compiled;
    Expansion expansion(*this, compiled, diagnostics);
    for (Section& section : Sections(document, {})) {
        // A section that fails costs its own draft and no other. A mistake thrown by `Sections`
        // itself is not caught here and goes to the caller.
        diagnostics.Attempt(source.label,
                            [&] { compiled.drafts.push_back(expansion.MakeDraft(source, std::move(section))); });
    }
    return compiled;
}

}  // namespace Pack
