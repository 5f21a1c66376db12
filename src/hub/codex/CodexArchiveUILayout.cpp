/*
 * Builds the archive's default screen in code, from a canvas with its backdrop down to the shell
 * panel and the header, tabs, index and reader inside it. The helpers at the top place each widget
 * by fractions of its direct parent, with y growing upwards, so moving a panel carries its
 * contents along. BuildTabs makes its buttons from the category list, which therefore has to be
 * filled before BuildLayout runs. The tabs, index slots and reader labels are stored in the
 * class's fields for later use. Of the buttons made here, only the one that leads back gets its
 * click handler here.
 */
#include "hub/codex/CodexArchiveUI.h"

#include "engine/resources/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Widgets.h"

namespace Tavelorin {
namespace {

// BuildIndex starts its rows at 0.585 and steps down by 0.17, so four rows end with one at 0.075.
// A fifth would start at -0.095, below the panel, so raising this means changing the row geometry
// too.
constexpr int SlotCount = 4;
constexpr Color Sepia{0.35f, 0.2f, 0.08f};
constexpr Color PageInk{0.12f, 0.1f, 0.075f};

/// Two corners, as fractions of the parent.
using RectSpec = Box;
constexpr RectSpec Whole{{0, 0}, {1, 1}};

// A label is a plain line, bold or wrapped; one value decides both flags, so no label made by
// CreateText starts out both bold and wrapped.
enum class Lettering { Line, Bold, Paragraph };

Image& CreateImage(SceneObject& parent, std::string name, RectSpec rect, Color color, std::string_view picture = {}) {
    Image& image = AddImage(parent, std::move(name), Resources::LoadSprite(picture), color);
    image.Object().Stretch(rect.Min, rect.Max);
    // Pictures are decoration unless a caller says otherwise. A gold edge, for one, covers the
    // whole of its button and must not take the button's clicks.
    image.TakesHits = false;
    return image;
}

SceneObject& CreatePanel(SceneObject& parent, std::string name, RectSpec rect, Color color) {
    return CreateImage(parent, std::move(name), rect, color, "Codex/Plate").Object();
}

void AddGoldEdge(SceneObject& panel, float opacity) {
    CreateImage(panel, "Edge", Whole, Color::White.WithAlpha(opacity), "Codex/Edge");
}

// Returns the label itself so that callers can chain a further step, such as FitBetween for a size
// range or a second Stretch for margins.
Label& CreateText(SceneObject& parent, std::string name, RectSpec rect, std::string text, float size, Color color,
                  Lettering lettering = Lettering::Line, Vec2 alignment = Align::Left) {
    Label& label = AddLabel(parent, std::move(name), std::move(text), size, color);
    label.Object().Stretch(rect.Min, rect.Max);
    label.Alignment = alignment;
    label.Bold = lettering == Lettering::Bold;
    label.Wrap = lettering == Lettering::Paragraph;
    return label;
}

/// The plate is white and the state colours paint it; were both dark, their product would be black in every state.
Button& CreateButton(SceneObject& parent, std::string name, RectSpec rect, std::string text, Color color,
                     Color textColor) {
    SceneObject& object = CreatePanel(parent, std::move(name), rect, Color::White);
    // CreatePanel has just switched this off; a button's plate has to receive the pointer.
    object.Get<Image>()->TakesHits = true;
    AddGoldEdge(object, 0.35f);
    // The label first fills the plate, then the second Stretch replaces that with a margin of 8 on
    // the left and right, which keeps long captions off the edge.
    CreateText(object, "Label", Whole, std::move(text), 21, textColor, Lettering::Bold, Align::Centre)
        .Object()
        .Stretch(Edges::Symmetric(8, 0));

    // Moves each channel by a fixed step, holds it within 0 to 1 and leaves alpha alone. The back
    // button's {0.24, 0.17, 0.11, 0.94} becomes {0.36, 0.27, 0.19, 0.94} when hovered and {0.19,
    // 0.12, 0.06, 0.94} when pressed.
    const auto shifted = [color](float red, float green, float blue) {
        return Color{Clamp01(color.R + red), Clamp01(color.G + green), Clamp01(color.B + blue), color.A};
    };
    Button& button = object.Add<Button>();
    button.Colors.Normal = color;
    button.Colors.Hovered = button.Colors.Selected = shifted(0.12f, 0.10f, 0.08f);
    button.Colors.Pressed = shifted(-0.05f, -0.05f, -0.05f);
    return button;
}

} // namespace

void CodexArchiveUI::BuildLayout() {
    // A canvas left from an earlier build, or placed in the scene under this name, goes first, so
    // that two screens do not lie on top of each other.
    if (SceneObject* earlier = Scenes::FindObject("Codex Canvas")) earlier->Destroy();
    SceneObject& canvas = CreateCanvas("Codex Canvas", {1920, 1080}, 0.5f).Object();
    AddBackground(CreateImage(canvas, "Archive Background", Whole, deepInk).Object(), "Library",
                  Resources::LoadSprite("Codex/Library"));
    // The full-screen layers are created from back to front: library picture, dark veil, warm
    // glow, then the shell. Changing the order changes what tints what.
    CreateImage(canvas, "Night Reading Veil", Whole, {0.02f, 0.025f, 0.035f, 0.68f});
    CreateImage(canvas, "Warm Desk Glow", {{0, 0}, {1, 0.58f}}, {0.38f, 0.25f, 0.12f, 0.2f}, "Codex/Glow");

    // The shell takes 0.93 of the canvas width and 0.905 of its height, and the sections below use
    // fractions of the shell. The back button's left edge at 0.845, for example, lands at 0.035 +
    // 0.845 * 0.93, about 0.821 of the canvas.
    SceneObject& shell =
        CreatePanel(canvas, "Codex Shell", {{0.035f, 0.05f}, {0.965f, 0.955f}}, {0.055f, 0.062f, 0.075f, 0.9f});
    CreateImage(shell, "Frame", Whole, Color::White, "Codex/Frame");
    BuildHeader(shell);
    BuildTabs(shell);
    BuildIndex(shell);
    BuildReader(shell);

    // Shares its left and right edges with the reader page above it, so the two should be moved
    // together.
    SceneObject& footer =
        CreatePanel(shell, "Footer Ledger", {{0.365f, 0.02f}, {0.965f, 0.07f}}, {0.06f, 0.07f, 0.09f, 0.65f});
    CreateText(footer, "Footer Text", Whole,
               "Структура готова для будущего ввода: новые игры, главы лора, события, персонажи, правила и награды.",
               17, {0.78f, 0.85f, 0.88f, 0.84f}, Lettering::Paragraph, Align::Centre)
        .Object()
        .Stretch(Edges::Symmetric(18, 2));
}

void CodexArchiveUI::BuildHeader(SceneObject& shell) {
    CreateText(shell, "Overline", {{0.035f, 0.875f}, {0.42f, 0.935f}}, "КОЛЛЕКЦИЯ ИГР", 18, gold);
    CreateText(shell, "Title", {{0.035f, 0.76f}, {0.42f, 0.885f}}, "CODEX", 64, parchment, Lettering::Bold)
        .FitBetween(38, 68);
    CreateText(shell, "Subtitle", {{0.035f, 0.68f}, {0.44f, 0.76f}},
               "Архив лора, хроник и справочных данных всех режимов Tavelorin.", 23, {0.84f, 0.89f, 0.92f, 0.9f},
               Lettering::Paragraph);
    // The corner above it belongs to the settings gear.
    CreateButton(shell, "Back To Main", {{0.845f, 0.79f}, {0.965f, 0.855f}}, "НАЗАД", {0.24f, 0.17f, 0.11f, 0.94f},
                 gold)
        .Clicked.Add(this, &CodexArchiveUI::ReturnToMain);

    SceneObject& stats =
        CreatePanel(shell, "Archive Stats", {{0.5f, 0.79f}, {0.8f, 0.94f}}, {0.08f, 0.1f, 0.13f, 0.7f});
    AddGoldEdge(stats, 0.2f);
    // The figures are fixed text, not counts taken from the categories or entries, so they do not
    // follow changes in the data. Each column is 0.3 wide, and starts of 0.02, 0.35 and 0.68 leave
    // gaps of 0.03 and equal outer margins.
    CreateStat(stats, "5", "игровых веток", 0.02f);
    CreateStat(stats, "4", "раздела архива", 0.35f);
    CreateStat(stats, "12", "первых записей", 0.68f);
}

void CodexArchiveUI::CreateStat(SceneObject& parent, const std::string& number, std::string label, float left) {
    SceneObject& stat = parent.CreateChild("Stat " + number);
    stat.Stretch({left, 0}, {left + 0.3f, 1});
    CreateText(stat, "Number", {{0, 0.42f}, {1, 0.92f}}, number, 38, gold, Lettering::Bold, Align::Centre);
    CreateText(stat, "Label", {{0, 0.12f}, {1, 0.48f}}, std::move(label), 16, blueMist, Lettering::Paragraph,
               Align::Centre);
}

void CodexArchiveUI::BuildTabs(SceneObject& shell) {
    SceneObject& tabs =
        CreatePanel(shell, "Category Tabs", {{0.035f, 0.59f}, {0.965f, 0.655f}}, {0.07f, 0.08f, 0.1f, 0.78f});
    // Each category gets an equal share of the bar. With four, the share is 0.25 and the second
    // tab runs from 0.256 to 0.494, which leaves 0.012 between neighbours. With none, the loop
    // does not run and the width goes unused.
    const float width = 1.f / categories.size();
    for (int index = 0; const std::string& category : categories) {
        const RectSpec rect = Box::At(width * index++ + 0.006f, 0.12f, width - 0.012f, 0.76f);
        // Buttons are appended in category order, so a tab's place in the list matches its
        // category's index when the list starts out empty.
        categoryButtons.push_back(
            CreateButton(tabs, "Tab " + category, rect, category, {0.11f, 0.13f, 0.16f, 0.66f}, IdleTabColor));
    }
}

void CodexArchiveUI::BuildIndex(SceneObject& shell) {
    SceneObject& index = CreatePanel(shell, "Index Panel", {{0.035f, 0.08f}, {0.34f, 0.56f}}, panel);
    AddGoldEdge(index, 0.2f);
    CreateText(index, "Index Title", {{0.065f, 0.86f}, {0.92f, 0.97f}}, "Записи раздела", 28, gold, Lettering::Bold);
    CreateText(index, "Index Hint", {{0.065f, 0.77f}, {0.92f, 0.86f}}, "Выбирай блок, чтобы открыть карточку архива.",
               18, blueMist, Lettering::Paragraph);

    for (int row = 0; row < SlotCount; ++row) {
        const RectSpec rect = Box::At(0.06f, 0.585f - 0.17f * row, 0.88f, 0.135f);
        // The button's own caption is given no text, because the title and meta labels added below
        // take its place.
        Button& button = CreateButton(index, fmt::format("Entry Slot {}", row + 1), rect, {}, panelSoft, parchment);
        SceneObject& slot = button.Object();
        // Slots are stored from the top row down, and the label named "Meta" becomes the slot's
        // subtitle. The texts given here are placeholders.
        entrySlots.push_back(
            {button,
             CreateText(slot, "Title", {{0.06f, 0.47f}, {0.95f, 0.88f}}, "Запись", 21, parchment, Lettering::Bold),
             CreateText(slot, "Meta", {{0.06f, 0.12f}, {0.95f, 0.44f}}, "Игра / статус", 15, blueMist)});
    }
}

void CodexArchiveUI::BuildReader(SceneObject& shell) {
    SceneObject& page = CreateImage(shell, "Reader Panel", {{0.365f, 0.08f}, {0.965f, 0.56f}},
                                    {0.9f, 0.84f, 0.68f, 0.92f}, "Codex/Page")
                            .Object();
    sectionTitle = CreateText(page, "Section Title", {{0.055f, 0.88f}, {0.96f, 0.96f}}, "Коллекция", 18, Sepia);
    selectedTitle = CreateText(page, "Selected Title", {{0.055f, 0.74f}, {0.96f, 0.89f}}, "Название записи", 42,
                               {0.18f, 0.11f, 0.055f}, Lettering::Bold);
    selectedTitle->FitBetween(26, 44);
    selectedMeta = CreateText(page, "Selected Meta", {{0.055f, 0.68f}, {0.96f, 0.74f}}, "Игра / статус", 18,
                              {0.33f, 0.25f, 0.17f});
    // The summary stops at 0.58 and the tag panel starts at 0.62 in the same band of the page, so
    // widening one means narrowing the other.
    selectedSummary = CreateText(page, "Selected Summary", {{0.055f, 0.42f}, {0.58f, 0.66f}}, "Описание", 22, PageInk,
                                 Lettering::Paragraph);

    SceneObject& tags = CreatePanel(page, "Tag Panel", {{0.62f, 0.43f}, {0.945f, 0.66f}}, {0.2f, 0.15f, 0.09f, 0.12f});
    CreateText(tags, "Tag Title", {{0.06f, 0.68f}, {0.95f, 0.95f}}, "Метки", 16, Sepia);
    selectedTags =
        CreateText(tags, "Selected Tags", {{0.06f, 0.08f}, {0.95f, 0.7f}}, "метки", 18, PageInk, Lettering::Paragraph);

    CreateText(page, "Chronicles Title", {{0.055f, 0.33f}, {0.96f, 0.4f}}, "Хроника", 20, {0.24f, 0.13f, 0.055f},
               Lettering::Bold);
    selectedChronicles = CreateText(page, "Selected Chronicles", {{0.055f, 0.08f}, {0.945f, 0.33f}}, "Хроника записи",
                                    18, {0.13f, 0.105f, 0.075f}, Lettering::Paragraph);
}

} // namespace Tavelorin
