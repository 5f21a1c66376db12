/*
 * Answers requests for resources by looking their paths up in tables. Pictures, sounds and data
 * files come from a tab-separated index that is read once, when first needed; templates are
 * registered by code at run time, and fonts come from a fixed list. All but the fonts share one
 * index object, which also remembers loaded sounds and built templates. An unknown path gives an
 * empty result.
 */
#include "engine/resources/Resources.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Pictures.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Files.h"
#include "engine/text/TextStyle.h"

#include <fstream>
#include <map>
#include <sstream>

namespace Tavelorin {
namespace {

namespace fs = std::filesystem;

// `std::less<>` allows a lookup by `string_view` without making a string. The sorted order matters
// too: `LoadSprites` walks a range of neighbouring keys.
template <class T>
using ByPath = std::map<std::string, T, std::less<>>;

class FileTexture final : public Texture {
public:
    FileTexture(fs::path file, int width, int height) : Texture(width, height), file(std::move(file)) {}

    bool IsConstant() const override { return true; }
    // The index promised this size before the file was opened. A picture of another size is
    // refused like an unreadable one, and a bitmap of the promised size takes its place.
    Bitmap Read() const override {
        Bitmap bitmap = Platform::LoadPicture(file);
        if (bitmap.Width == Width() && bitmap.Height == Height()) return bitmap;
        Log::Error("The picture {} cannot be read.", file.string());
        return {Width(), Height()};
    }

private:
    fs::path file;
};

struct Sound {
    fs::path File;
    std::weak_ptr<const AudioClip> Loaded;
};

struct Template {
    void (*Build)(SceneObject&);
    Ref<SceneObject> Root;
};

/// A row of the index: kind, key, file, width, height, border, sub-sprites.
std::vector<Sprite> SheetOf(const std::vector<std::string>& row) {
    const fs::path file = Resources::Folder() / row[2];
    Sprite whole = Sprite::Whole(std::make_shared<FileTexture>(file, std::stoi(row[3]), std::stoi(row[4])));
    whole.Name = file.stem();
    // The order is left, bottom, right, top: "4 8 5 9" gives Left 4, Bottom 8, Right 5 and Top 9.
    std::istringstream(row[5]) >> whole.Border.Left >> whole.Border.Bottom >> whole.Border.Right >> whole.Border.Top;

    std::vector<Sprite> sheet;
    // Each part starts as a copy of the whole, so it keeps the border and shares the texture. "a 0
    // 0 32 16;b 32 0 32 16" gives two sprites; a part that lacks its name or a number is skipped.
    for (const std::string& description : Split(row[6], ';')) {
        Sprite part = whole;
        float x, y, width, height;
        if (!(std::istringstream(description) >> part.Name >> x >> y >> width >> height)) continue;
        part.Region = Box::At(x, y, width, height);
        sheet.push_back(std::move(part));
    }
    // Keeps every sheet non-empty, which `LoadSprite` relies on when it takes the front.
    if (sheet.empty()) sheet.push_back(std::move(whole));
    return sheet;
}

struct Index {
    ByPath<std::vector<Sprite>> Sheets;
    ByPath<Sound> Sounds;
    ByPath<fs::path> DataFiles;
    ByPath<Template> Templates;

    Index() {
        std::ifstream stream(Resources::Folder() / "index.tsv");
        if (!stream) Log::Error("There are no resources in {}.", Resources::Folder().string());
        for (std::string line; std::getline(stream, line);) {
            const std::vector<std::string> row = Split(line, '\t');
            // The column count is tested before any column past the first is read. A later row
            // with the same key replaces the earlier one.
            if (row[0] == "picture" && row.size() == 7) Sheets[row[1]] = SheetOf(row);
            if (row[0] == "sound" && row.size() == 3) Sounds[row[1]] = {Resources::Folder() / row[2]};
            if (row[0] == "file" && row.size() == 3) DataFiles[row[1]] = Resources::Folder() / row[2];
        }
    }
};

Index& TheIndex() {
    static Index index;
    return index;
}

template <class T>
T* Lookup(ByPath<T>& table, std::string_view path) {
    const auto found = table.find(path);
    return found == table.end() ? nullptr : &found->second;
}

} // namespace

const fs::path& Resources::Folder() {
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path() / "resources";
    return folder;
}

Sprite Resources::LoadSprite(std::string_view path, std::string_view name) {
    const std::vector<Sprite>* sheet = Lookup(TheIndex().Sheets, path);
    if (!sheet) return {};
    const auto named = std::ranges::find(*sheet, name, &Sprite::Name);
    return named == sheet->end() ? sheet->front() : *named;
}

std::vector<Sprite> Resources::LoadSprites(std::string_view path) {
    auto& sheets = TheIndex().Sheets;
    if (const std::vector<Sprite>* sheet = Lookup(sheets, path)) return *sheet;

    std::vector<Sprite> sprites;
    // The slash keeps neighbours out: for "Cards" the walk takes "Cards/Red/1" but not
    // "CardsOld/1". Sorted keys put all matches side by side, so the first mismatch ends it.
    const std::string folder = std::string(path) + '/';
    for (auto entry = sheets.lower_bound(folder); entry != sheets.end() && entry->first.starts_with(folder); ++entry)
        sprites.insert(sprites.end(), entry->second.begin(), entry->second.end());
    return sprites;
}

AudioClipPtr Resources::LoadSound(std::string_view path) {
    Sound* sound = Lookup(TheIndex().Sounds, path);
    if (!sound) return nullptr;
    AudioClipPtr clip = sound->Loaded.lock();
    // The table holds the clip only weakly, so it is loaded again once all its users have let go.
    if (!clip) sound->Loaded = clip = AudioClip::FromFile(sound->File);
    return clip;
}

const Font* Resources::LoadFont(std::string_view path) {
    constexpr std::pair<std::string_view, const Font* (*)()> fonts[] = {
        {"Fonts & Materials/LiberationSans SDF", Fonts::Sans},
        {"Fonts/tilt-neon-regular SDF", Fonts::Rounded},
        {"Fonts/Trade SDF", Fonts::Rounded},
        {"Cinzel-VariableFont_wght SDF", Fonts::Serif},
    };
    for (const auto& [key, font] : fonts)
        if (key == path) return font();
    return nullptr;
}

std::optional<fs::path> Resources::FileOf(std::string_view path) {
    const fs::path* file = Lookup(TheIndex().DataFiles, path);
    return file ? std::optional(*file) : std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const std::optional<fs::path> file = FileOf(path);
    return file ? Files::Read(*file) : std::nullopt;
}

void Resources::DefineTemplate(std::string_view path, void (*build)(SceneObject&)) {
    TheIndex().Templates[std::string(path)].Build = build;
}

SceneObject* Resources::LoadTemplate(std::string_view path) {
    Template* entry = Lookup(TheIndex().Templates, path);
    if (entry && !entry->Root) {
        // The root is stored before `Build` runs, so a build function that asks for its own path
        // gets the unfinished root instead of recursing. Map nodes stay put, so `entry` survives
        // templates defined meanwhile.
        entry->Root = SceneObject::CreateTemplate(fs::path(path).filename());
        entry->Root->KeepAlive();
        entry->Build(*entry->Root);
    }
    return entry ? entry->Root.Get() : nullptr;
}

} // namespace Tavelorin
