#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "hub/codex/CodexEntries.h"

namespace Tavelorin {

/// The lore archive: a tab for each category, an index of its entries, and a page that shows one of them.
class CodexArchiveUI : public Component {
public:
    /// One place of the index.
    struct Slot {
        Ref<Button> button;
        Ref<Label> title;
        Ref<Label> subtitle;
    };

    std::string mainSceneName = "Main";
    /// Off, the scene supplies the data and the widgets below.
    bool buildDefaultLayout = true;
    /// The built-in ones, when left empty.
    std::vector<std::string> categories;
    std::vector<CodexEntry> entries;

    std::vector<Ref<Button>> categoryButtons;
    std::vector<Slot> entrySlots;
    Ref<Label> sectionTitle;
    Ref<Label> selectedTitle, selectedMeta, selectedSummary, selectedTags, selectedChronicles;

    Color deepInk{0.045f, 0.055f, 0.075f};
    Color panel{0.10f, 0.12f, 0.15f, 0.88f};
    Color panelSoft{0.15f, 0.17f, 0.20f, 0.86f};
    Color gold{1, 0.78f, 0.32f};
    Color parchment{0.92f, 0.86f, 0.72f};
    Color blueMist{0.52f, 0.70f, 0.83f};

    /// Both take the nearest index that exists.
    void ShowCategory(int categoryIndex);
    void SelectEntry(int entryIndex);
    void ReturnToMain();

private:
    void OnCreate() override;
    void OnStart() override { ShowCategory(0); }

    void EnsureDefaultData();
    void BindButtons();
    void RefreshCategoryTabs(int activeCategoryIndex);
    void RefreshEntryList(int activeEntryIndex);
    void SetReader(const CodexEntry& entry, const std::string& meta);

    // CodexArchiveUILayout.cpp
    void BuildLayout();
    void BuildHeader(SceneObject& shell);
    void CreateStat(SceneObject& parent, const std::string& number, std::string label, float left);
    void BuildTabs(SceneObject& shell);
    void BuildIndex(SceneObject& shell);
    void BuildReader(SceneObject& shell);

    static constexpr Color IdleTabColor{0.82f, 0.86f, 0.92f, 0.82f};

    std::vector<CodexEntry> visibleEntries;
};

/// The scene "Codex".
void BuildCodexScene();

} // namespace Tavelorin
