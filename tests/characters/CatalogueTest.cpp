/*
 * Checks how server entries are merged into the local character catalogue and how the player's
 * selection, purchases and fighting stats follow from it. Most tests start the services through
 * the fixture, feed JSON to Merge and read the catalogue or the selection service afterwards. What
 * must survive a start goes through Preferences, so some tests write there first and others call
 * Restart between two starts. The stats hub is checked both behind the selection and by itself.
 */
#include "characters/BattleStatsHub.h"
#include "characters/CharacterFixture.h"
#include "engine/storage/Preferences.h"
#include "profile/CurrencyService.h"
#include "profile/ProfileFixture.h"

namespace Tavelorin::DadaradAdid {
namespace {

using Service = BattleCharacterSelectionService;
using CharacterCatalogue = CharacterTest;
using CharacterSelection = CharacterTest;

TEST(CharacterStats, TenfoldHitPointsAreDividedWithHalvesToEven) {
    // Values from 300 on count as tenfold: 305 gives 30.5 and goes to 30, 315 gives 31.5 and goes
    // to 32. 299 is kept as it is, and anything below 1 becomes 1.
    for (const auto& [stored, meant] :
         {std::pair(-5, 1), {0, 1}, {299, 299}, {300, 30}, {305, 30}, {315, 32}, {1250, 125}})
        EXPECT_EQ(BattleCharacterStats::NormalizeLegacyMaxHp(stored), meant) << "stored " << stored;
}

TEST_F(CharacterCatalogue, TheServerUpdatesRenamesAddsAndDisablesRows) {
    StartCharacters();
    // The local row gets another id first, so the merge has to recognise it as the row that the
    // server calls Fox_Male.
    BattleCharacterData& fox = Catalogue().characters[2];
    fox.Id = fox.ServerId = "Monkey_Male";

    ASSERT_TRUE(Merge(R"({"id":" Fox_Male ","serverId":"fox-1","sortOrder":-1,"stats":{"maxHp":1200}},
                         {"id":"Crane","displayName":" Old Crane ","animalType":" BEAR ","gender":"1","sortOrder":9,
                          "unlockType":"Event","priceAmount":500},
                         {"id":"Wolf_Male","isEnabled":false,"unlockType":"Event","priceAmount":500})"));

    EXPECT_EQ(Catalogue().CharacterCount(), 9);
    // Comparing addresses proves that the row was updated in place, although the same merge also
    // added one.
    EXPECT_EQ(Catalogue().GetCharacterOrNull("fox-1"), &fox);
    // The sort order of -1 moves the fox to the front.
    EXPECT_EQ(Catalogue().GetFirstStarterCharacterOrNull(), &fox);
    EXPECT_EQ(fox.Stats.MaxHp, 120);
    EXPECT_EQ(fox.LocalizedDisplayName(), "Fox");
    // The server sent neither pictures nor models, so the local ones must still be there.
    EXPECT_TRUE(fox.ProfileSprite && fox.HasAnyModelReference());

    const BattleCharacterData* row = Catalogue().GetCharacterByIndex(8);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->LocalizedDisplayName(), "Old Crane");
    // Animal and gender are read despite spaces, capitals and the number 1 for female, and
    // together they name the local character that the new row falls back on.
    EXPECT_EQ(row->DefaultId(), "Bear_Female");
    EXPECT_EQ(row->PriceAmount, 10000);

    // A disabled row is refused but still handed out through `row`. Its price of 500 shows that
    // the pointer has moved on from Crane, which the same server price left at 10000.
    EXPECT_FALSE(Catalogue().TryGetCharacter("Wolf_Male", row));
    EXPECT_EQ(row->PriceAmount, 500);
}

TEST_F(CharacterCatalogue, ValuesOutOfRangeAndEmptyRepliesDoNoHarm) {
    StartCharacters();
    // An id of blanks and a null entry change nothing, so the merge reports false.
    EXPECT_FALSE(Merge(R"({"id":" "},null)"));
    // Here the entry is usable, but the reply is not marked as a success.
    EXPECT_FALSE(Catalogue().ApplyRemoteCatalog({.characters = {{{.id = "Crane"}}}}));

    // Unknown animal and gender values leave the row's own ones in place. Armour ends at 1 and the
    // critical chance at 0, and the hit points, which these stats leave out, end at 1. Attack and
    // multiplier are limited so that even their product stays below 1e8.
    Merge(R"({"id":"Wolf_Female","animalType":"77","gender":"-1",
              "stats":{"attack":2147483647,"armor":7,"critChance":-1,"critDamageMultiplier":1e30}})");
    const BattleCharacterData& wolf = *Catalogue().GetCharacterOrNull("Wolf_Female");
    EXPECT_EQ(wolf.DefaultId(), "Wolf_Female");
    EXPECT_LT(wolf.Stats.Attack * wolf.Stats.CritDamageMultiplier, 1e8f);
    EXPECT_EQ(std::tuple(wolf.Stats.MaxHp, wolf.Stats.Armor, wolf.Stats.CritChance), std::tuple(1, 1.f, 0.f));
}

TEST_F(CharacterSelection, IsStoredReachesTheHubAndIsForgottenForANewProfile) {
    auto& hub = SceneObject::Create("BattleStatsHub").Add<BattleStatsHub>();
    StartCharacters();
    EXPECT_EQ(Selection().SelectedCharacterId(), "Tiger_Male");
    // Ids are case-sensitive.
    EXPECT_FALSE(Selection().SelectCharacter("bear_male"));
    EXPECT_TRUE(Selection().SelectCharacter("Bear_Male"));
    EXPECT_EQ(hub.GetSnapshot(), BattleStatsSnapshot(130, 12, 0.15f, 0.08f, 0.06f, 1.5f));

    Restart();
    StartCharacters();
    EXPECT_EQ(Selection().SelectedCharacterId(), "Bear_Male");

    std::vector<std::string> announced;
    Selection().SelectedCharacterChanged.Add([&](const std::string& id) { announced.push_back(id); });
    BattleCharacterRuntimeBootstrap::ResetCharacterSelection();
    // Listeners hear the reset as an empty id, and the stored unlock list becomes an empty list.
    EXPECT_THAT(announced, ElementsAre(""));
    EXPECT_EQ(Preferences::GetString(Service::UnlockedCharactersKey), R"({"Ids":[]})");
}

TEST_F(CharacterSelection, AServerOnlyCharacterOutlastsStartsWithoutTheServer) {
    Preferences::SetString(Service::SelectedCharacterKey, "Crane");
    Preferences::SetString(Service::PurchasedCharactersKey, R"({"Ids":["Crane"," ","Crane"]})");
    // The first start must not overwrite the stored "Crane" with the substitute Tiger_Male, or the
    // second start would have nothing left to wait for.
    for (int start = 0; start < 2; ++start) {
        Restart();
        StartCharacters();
        EXPECT_EQ(Selection().SelectedCharacterId(), "Tiger_Male");
    }
    Merge(R"({"id":"Crane"})");
    EXPECT_EQ(Selection().SelectedCharacterId(), "Crane");
    // The blank and the repeated id are dropped from the stored purchases.
    EXPECT_THAT(Selection().PurchasedCharacterIds(), ElementsAre("Crane"));

    // Once the server disables the character, waiting ends: the substitute is stored and the
    // purchase is gone.
    Merge(R"({"id":"Crane","isEnabled":false})");
    EXPECT_EQ(Preferences::GetString(Service::SelectedCharacterKey), "Tiger_Male");
    EXPECT_THAT(Selection().PurchasedCharacterIds(), IsEmpty());
}

TEST_F(CharacterSelection, ANewChoiceWinsOverTheAwaitedCharacter) {
    Preferences::SetString(Service::SelectedCharacterKey, "Crane");
    StartCharacters();
    // An explicit choice cancels the wait, so Crane's arrival below must not take the selection
    // back.
    Selection().SelectCharacter("Fox_Male");
    Merge(R"({"id":"Crane"})");
    EXPECT_EQ(Selection().SelectedCharacterId(), "Fox_Male");
}

TEST_F(CharacterSelection, AnOldFullUnlockKeepsOneCharacterAndTheOthersCostGold) {
    SignInLocally();
    Preferences::SetString(Service::SelectedCharacterKey, "Fox_Male");
    Preferences::SetString(Service::UnlockedCharactersKey, R"({"Ids":["Tiger_Male","Fox_Male","Wolf_Male"]})");
    StartCharacters(false);
    // Of the three stored unlocks the selected one is kept.
    EXPECT_THAT(Selection().UnlockedCharacterIds(), ElementsAre("Fox_Male"));

    CurrencyService::I->SetIxAltin(9999);
    EXPECT_FALSE(Selection().SelectOrPurchaseCharacter("Wolf_Male"));
    EXPECT_EQ(Selection().SelectedCharacterId(), "Fox_Male");

    CurrencyService::I->SetIxAltin(10001);
    EXPECT_TRUE(Selection().SelectOrPurchaseCharacter("Wolf_Male"));
    // Choosing an owned character again costs nothing: 10001 - 10000 leaves 1 after both calls.
    EXPECT_TRUE(Selection().SelectOrPurchaseCharacter("Wolf_Male"));
    EXPECT_EQ(CurrencyService::I->GetIxAltin(), 1);
    EXPECT_EQ(Selection().GetUnlockPrice("Bear_Male"), 10000);
    EXPECT_EQ(Selection().GetUnlockPrice("Tiger_Male"), 30000) << "a row without a price follows the rising scale";
}

TEST_F(EngineTest, TheStatsHubAnnouncesOnlyRealChanges) {
    auto& hub = SceneObject::Create("BattleStatsHub").Add<BattleStatsHub>();
    std::vector<float> heard;
    hub.ArmorChanged.Add([&](float armor) { heard.push_back(armor); });
    hub.SnapshotChanged.Add([&](const BattleStatsSnapshot& all) { heard.push_back(all.CritDamageMultiplier); });
    hub.SetCritDamageMultiplier(0.5f, false);
    hub.SetArmor(1.7f);
    hub.AddArmor(1);
    // The multiplier of 0.5 is raised to 1 without notice, because the second argument is false.
    // SetArmor limits 1.7 to 1 and raises both events, and AddArmor changes nothing, so it stays
    // silent.
    EXPECT_THAT(heard, ElementsAre(1, 1));
}

} // namespace
} // namespace Tavelorin::DadaradAdid
