/*
 * Drives the codex archive by taps and by direct calls, and reads the outcome from its labels. The
 * fixture builds the scene anew for each test. The tests cover choosing a page, indices past the
 * end, and text that outgrows its label.
 */
#include "hub/codex/CodexArchiveUI.h"
#include "support/EngineTest.h"

namespace Tavelorin {
namespace {

class Codex : public EngineTest {
protected:
    Codex() {
        // Main is empty, because it only has to be there for the back button to lead to.
        Restart({{"Codex", BuildCodexScene}, {"Main", [] {}}});
        Step();
    }

    static CodexArchiveUI& Archive() { return *Scenes::Find<CodexArchiveUI>(); }
};

TEST_F(Codex, TabsAndSlotsChooseThePage) {
    EXPECT_EQ(Archive().selectedMeta->Text, "Mahjong / активный режим");
    Tap("Tab Системы");
    Tap("Entry Slot 2");
    EXPECT_EQ(Archive().selectedTitle->Text, "Навигация сцен");
    EXPECT_FALSE(Scenes::FindObject("Entry Slot 3"));
    Tap("НАЗАД");
    Step();
    EXPECT_EQ(Scenes::CurrentName(), "Main");
}

TEST_F(Codex, IndicesAreClampedAndAnEmptyCategorySaysSo) {
    Archive().ShowCategory(1);
    Archive().SelectEntry(9);
    EXPECT_EQ(Archive().selectedTitle->Text, "Герои дуэли");
    Archive().categories.push_back("Пусто");
    // Index 7 is past the end, so it lands on the empty category just added.
    Archive().ShowCategory(7);
    EXPECT_EQ(Archive().selectedTitle->Text, "Раздел пуст");
    EXPECT_FALSE(Scenes::FindObject("Entry Slot 1"));
}

TEST_F(Codex, EveryEntryFitsItsPage) {
    for (int category = 0; category < 4; ++category) {
        Archive().ShowCategory(category);
        for (int entry = 0; entry < 4; ++entry) {
            Archive().SelectEntry(entry);
            for (const Label* label : Scenes::FindAll<Label>())
                EXPECT_FALSE(label->Wrap && label->Overflows()) << label->Text;
        }
    }
}

} // namespace
} // namespace Tavelorin
