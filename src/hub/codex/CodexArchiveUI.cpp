/*
 * Runs the codex screen: category tabs, a list of entries and a reader for the chosen one.
 * ShowCategory filters the entries into visibleEntries, repaints the tabs and selects the first
 * entry; SelectEntry then repaints the list and fills the reader. Entry indexes therefore count
 * within the visible list, not within all entries.
 */
#include "hub/codex/CodexArchiveUI.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Widgets.h"
#include "shell/OptionalParts.h"
#include "shell/SceneMusic.h"

#include <algorithm>

namespace Tavelorin {
namespace {

constexpr Color ActiveSlotColor{0.33f, 0.26f, 0.16f, 0.96f};
constexpr Color IdleSlotColor{0.13f, 0.16f, 0.20f, 0.9f};
constexpr Color HoveredSlotColor{0.42f, 0.33f, 0.20f};
constexpr Color PressedSlotColor{0.5f, 0.38f, 0.20f};

} // namespace

void CodexArchiveUI::OnCreate() {
    if (buildDefaultLayout) {
        EnsureDefaultData();
        BuildLayout();
    }
    // Binding comes last because it walks the lists of buttons, which BuildLayout may have to fill
    // first.
    BindButtons();
}

void CodexArchiveUI::EnsureDefaultData() {
    // Each list is filled only if empty, so supplied categories can go with default entries.
    if (categories.empty()) categories = DefaultCodexCategories();
    if (entries.empty()) entries = DefaultCodexEntries();
}

void CodexArchiveUI::BindButtons() {
    // The index is captured by value, so that each button keeps its own number after the loop.
    for (int index = 0; index < std::ssize(categoryButtons); ++index)
        categoryButtons[index]->Clicked.Add(this, [this, index] { ShowCategory(index); });
    for (int index = 0; index < std::ssize(entrySlots); ++index)
        entrySlots[index].button->Clicked.Add(this, [this, index] { SelectEntry(index); });
}

void CodexArchiveUI::ShowCategory(int categoryIndex) {
    // Without categories the clamp below would have an upper limit of -1 and nothing to point at.
    if (categories.empty()) return;
    const int active = Clamp<int>(categoryIndex, 0, std::ssize(categories) - 1);
    visibleEntries = entries;
    // Entries belong to a category by its exact text, so one with a differing name appears under
    // no tab.
    std::erase_if(visibleEntries, [&](const CodexEntry& entry) { return entry.category != categories[active]; });

    SetText(sectionTitle, categories[active]);
    RefreshCategoryTabs(active);
    SelectEntry(0);
}

void CodexArchiveUI::RefreshCategoryTabs(int activeCategoryIndex) {
    for (int index = 0; index < std::ssize(categoryButtons); ++index) {
        Label& label = LabelOf(*categoryButtons[index]);
        // Tabs beyond the last category stay in place with an empty label.
        label.Text = index < std::ssize(categories) ? categories[index] : "";
        label.Tint = index == activeCategoryIndex ? gold : IdleTabColor;
    }
}

void CodexArchiveUI::SelectEntry(int entryIndex) {
    // The limit is applied before the zero, so an empty list gives 0 and not -1. With three
    // entries, index 5 becomes 2.
    const int active = std::max(0, std::min<int>(entryIndex, std::ssize(visibleEntries) - 1));
    RefreshEntryList(active);
    if (!visibleEntries.empty()) return SetReader(visibleEntries[active], visibleEntries[active].Meta());
    // An empty category still fills every field of the reader, so no text of the last entry
    // remains.
    SetReader({.title = "Раздел пуст",
               .summary = "Здесь появится описание.",
               .tags = "-",
               .chronicles = "Хроники еще не добавлены."},
              "Будущая запись");
}

void CodexArchiveUI::RefreshEntryList(int activeEntryIndex) {
    for (int index = 0; index < std::ssize(entrySlots); ++index) {
        const Slot& slot = entrySlots[index];
        // Spare slots are hidden: with three visible entries, slots from index 3 on go off.
        // Entries beyond the last slot are not listed.
        const bool filled = index < std::ssize(visibleEntries);
        slot.button->Object().SetActive(filled);
        if (!filled) continue;
        StateColors& colors = slot.button->Colors;
        // Selected gets the same colour as Normal, so the highlight follows the entry being read
        // and not the button's own selected state.
        colors.Normal = colors.Selected = index == activeEntryIndex ? ActiveSlotColor : IdleSlotColor;
        colors.Hovered = HoveredSlotColor;
        colors.Pressed = PressedSlotColor;
        SetText(slot.title, visibleEntries[index].title);
        SetText(slot.subtitle, visibleEntries[index].Meta());
    }
}

void CodexArchiveUI::SetReader(const CodexEntry& entry, const std::string& meta) {
    SetText(selectedTitle, entry.title);
    SetText(selectedMeta, meta);
    SetText(selectedSummary, entry.summary);
    SetText(selectedTags, entry.tags);
    SetText(selectedChronicles, entry.chronicles);
}

void CodexArchiveUI::ReturnToMain() {
    // A scene that cannot be loaded leaves the codex open.
    if (Scenes::CanLoad(mainSceneName)) Scenes::Load(mainSceneName);
}

void BuildCodexScene() {
    SceneObject::Create("CodexArchive").Add<CodexArchiveUI>();
    AddSceneMusic("Codex/Music", 0.4f);
}

} // namespace Tavelorin
