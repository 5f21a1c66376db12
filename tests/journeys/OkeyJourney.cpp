/*
 * Plays a round of Okey against three bots by dragging tiles between the rack, the deck and the
 * discard piles, then starts a second round and walks back to the hub. The steps depend on each
 * other: the first drags arrange the rack for the later checks, and the turn loop relies on the
 * player holding 15 tiles before a discard and 14 after it.
 */
#include "engine/audio/AudioSource.h"
#include "okey/TableHands.h"
#include "support/Journey.h"

namespace Tavelorin::DuveZuva {
namespace {

using namespace Testing;

TEST_F(Journey, ARoundOfOkeyIsDraggedToItsEndAndIntoTheNext) {
    Play(R"(
        signin Mira
        tap OkeyButton
        until-scene LobbyOkey
        tap PlayButton
        until-scene GameOkey
    )");
    Player& player = GetPlayer();
    const TileList dealt = Rack();

    // A quick drag moves one tile and pushes its new neighbours aside; a held one takes its whole group along.
    player.Drag(Slot(3), Slot(31));
    // Slot 5 is taken, so its tile moves right to slot 6.
    player.Drag(Slot(14), Slot(5));
    // Slot 3 was emptied above, so the held group is slots 0 to 2. The grabbed tile lands on 21
    // and the others on 19 and 20.
    player.Drag(Slot(2), Slot(21), 0.5f);
    const TileList arranged = Rack();
    EXPECT_EQ(arranged[31], dealt[3]);
    EXPECT_THAT(TileList(&arranged[4], &arranged[7]), ElementsAre(dealt[4], dealt[14], dealt[5]));
    EXPECT_THAT(TileList(&arranged[19], &arranged[22]), ElementsAre(dealt[0], dealt[1], dealt[2]));

    player.Drag(Slot(31), PlaceOf(Pile(0)));
    EXPECT_EQ(Pile(0).TopTile(), dealt[3]);
    Play("tap BtnOpenSettings\nwait 2");
    EXPECT_EQ(Turns().SeatAt(1)->HandCount(), 14) << "the bots wait while the settings are open";
    EXPECT_EQ(Turns().CurrentSeatIndex(), 1);
    const AudioSource& music = *Scenes::FindObject("SceneMusic")->Get<AudioSource>();
    EXPECT_TRUE(music.IsPlaying() && !music.Mute);
    Play("tap BtnMusic\ntap BtnClose");
    EXPECT_TRUE(music.Mute);

    HurryBots();
    RunUntil(WaitsForMe);
    // Read before the drag, which takes this tile off the pile.
    const OkeyTileInstance* offered = Pile(3).TopTile();
    player.Drag(PlaceOf(Pile(3)), Slot(28));
    EXPECT_EQ(Rack()[28], offered);

    while (!Turns().IsGameLocked()) {
        ASSERT_EQ(Me().HandCount(), 15);
        Tap("BtnSort");
        player.Drag(PlaceOf(MyWorstTile()), PlaceOf(Pile(0)));
        ASSERT_EQ(Me().HandCount(), 14);
        RunUntil(WaitsForMe);
        // Drawing brings the hand back to 15 for the next pass.
        player.Drag(Deck(), Slot(24));
    }
    EXPECT_TRUE(Shows("WINS") || Shows("DRAW"));

    Tap("RestartButton");
    // Of 106 tiles, 15 go to the first player, 14 to each of the other three and one is the
    // indicator, which leaves 48.
    EXPECT_EQ(Table().DeckCount(), 48);
    Tap("BtnCiftDiz");
    player.Drag(Slot(14), PlaceOf(Pile(0)));
    EXPECT_EQ(Me().HandCount(), 14);

    Play(R"(
        tap BtnOpenSettings
        tap BtnReturn
        until-scene LobbyOkey
        tap BackButton
        until-scene Main
    )");
}

} // namespace
} // namespace Tavelorin::DuveZuva
