/*
 * Runs the whole game from lines of text: `Execute` splits a line into words, finds its entry in
 * the `Commands` table, checks the number of words and calls the entry's function, which mostly
 * acts through `player`. The same table supplies the help and the argument limits. Unless real
 * time is asked for, the clock follows the frame count, so game time passes by frames rather than
 * by the wall clock.
 */
#include "drive/Driver.h"

#include "duel/wifi/LocalWifiBattleNetwork.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/platform/Pictures.h"
#include "engine/platform/Platform.h"
#include "shell/DoorFx.h"

#include <charconv>
#include <iomanip>
#include <sstream>

namespace Tavelorin {
namespace {

using Words = std::vector<std::string>;

/// A word with blanks is in double quotes.
Words SplitWords(std::string_view line) {
    Words words;
    std::istringstream stream{std::string(line)};
    for (std::string word; stream >> std::quoted(word);) words.push_back(word);
    return words;
}

float ParseSeconds(const std::string& word) {
    float seconds = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), seconds);
    // The word must be used up, so "3s" is refused at its "s"; the negated test also refuses
    // "nan", which `seconds < 0` would let through.
    if (error != std::errc() || *end || !(seconds >= 0)) throw DriveError(word + " is no number of seconds");
    return seconds;
}

Key ParseKey(const std::string& word) {
    const std::optional<Key> key = KeyNamed(word);
    if (!key) throw DriveError(word + " is no key");
    return *key;
}

} // namespace

struct Driver::Command {
    std::string_view Name;
    /// One word each; an optional one is in brackets.
    std::string_view Arguments;
    std::string_view Help;
    // `words[0]` is the command itself, so arguments start at 1. `output` comes in empty, and is
    // what `Execute` gives back.
    void (*Run)(Driver& driver, const Words& words, std::string& output);
};

std::span<const Driver::Command> Driver::Commands() {
    // Static, because the returned span refers to it after the call.
    static const Command commands[] = {
        {"scene", "NAME", "load a scene",
         [](Driver& driver, const Words& words, std::string&) {
             // Asked first, so that a wrong name leaves the current scene as it is.
             if (!Scenes::CanLoad(words[1])) throw DriveError("there is no such scene");
             Scenes::Load(words[1]);
             driver.player->Step(2);
         }},
        {"wait", "SECONDS", "let time pass",
         [](Driver& driver, const Words& words, std::string&) { driver.player->RunFor(ParseSeconds(words[1])); }},
        {"until", "TEXT", "run until an active label contains TEXT (at most 120 s)",
         [](Driver& driver, const Words& words, std::string&) {
             driver.player->RunUntil([&] { return Player::Shows(words[1]); }, "the text");
         }},
        {"until-scene", "NAME", "the same for a scene, with its curtain open",
         [](Driver& driver, const Words& words, std::string&) { driver.AwaitScene(words[1]); }},
        {"tap", "TARGET", "a press and release at its centre; fails when something else takes the hit",
         [](Driver& driver, const Words& words, std::string&) { driver.player->Tap(words[1]); }},
        {"drag", "TARGET TARGET", "from the one's centre to the other's",
         [](Driver& driver, const Words& words, std::string&) {
             driver.player->Drag(Player::Aim(words[1]), Player::Locate(words[2]));
         }},
        {"type", "TEXT", "into the focused field",
         [](Driver& driver, const Words& words, std::string&) { driver.player->Type(words[1]); }},
        {"key", "NAME [SECONDS]", "press, or hold: A to Z, Left, Up, Space, Enter, Backspace...",
         [](Driver& driver, const Words& words, std::string&) {
             driver.player->Press(ParseKey(words[1]), words.size() > 2 ? ParseSeconds(words[2]) : 0);
         }},
        {"shot", "FILE", "a PNG of the window",
         [](Driver& driver, const Words& words, std::string&) { driver.Screenshot(words[1]); }},
        {"dump", "", "one line of JSON: the active objects with path, components, rect and text",
         [](Driver&, const Words&, std::string& output) { output = DumpScene() + '\n'; }},
        {"monkey", "SECONDS", "random taps, drags, keys and text, from the seed",
         [](Driver& driver, const Words& words, std::string&) {
             // Each run takes the next seed: from 7, the first plays with 7 and the second with 8,
             // and the same script draws both again.
             PlayAtRandom(*driver.player, ParseSeconds(words[1]), driver.monkeySeed++);
         }},
        {"fight", "[SECONDS]",
         "match pairs until the duel's next round or its result; with SECONDS, tap that often (0: at every chance) "
         "without waiting for each reveal",
         [](Driver& driver, const Words& words, std::string&) {
             // No argument must stay apart from 0: without one each reveal is waited for, while 0
             // taps at every chance.
             FightRound(*driver.player, words.size() > 1 ? std::optional(ParseSeconds(words[1])) : std::nullopt);
         }},
        {"signin", "NICKNAME", "choose English, register a remembered profile, end in \"Main\"",
         [](Driver& driver, const Words& words, std::string&) { driver.SignIn(words[1]); }},
    };
    return commands;
}

std::string Driver::Usage() {
    std::string usage = "Commands, one a line on standard input (a word with blanks is in double quotes):\n";
    for (const Command& command : Commands())
        usage += fmt::format("  {:22}{}\n", fmt::format("{} {}", command.Name, command.Arguments), command.Help);
    return usage + "A TARGET is an object's name or the end of its path, a label's whole text, or x,y.";
}

Driver::Driver(const DriverOptions& options, Ticks startTime) : monkeySeed(options.Seed) {
    // Comes before the clock is replaced, since simulated time is worked out from the frame count.
    Time::Reset();
    // Sixty frames are one second: frame 90 is 1.5 seconds after `startTime`. Multiplying before
    // dividing keeps whole seconds exact.
    if (!options.Realtime) Clock::SetSource([startTime] { return startTime + Time::Frame() * TicksPerSecond / 60; });
    // An address that the game asks to open goes nowhere, so a script opens nothing outside the
    // game.
    Platform::SetAddressOpener([](const std::string&) {});
    DadaradAdid::Options game = options.Game;
    // Without a folder from the caller, the game gets a temporary one that the driver holds, so
    // that runs don't share saved data.
    if (game.DataFolder.empty()) game.DataFolder = scratchFolder.emplace().Path();
    application.emplace(game, options.Display, options.Seed);
    player.emplace(application->GetEngine(), options.Realtime ? Player::Pace::WallClock : Player::Pace::Simulated);
    player->Step();
    using namespace DadaradAdid::Multiplayer;
    // Only after the application has been built and has taken a step, because `I` must already
    // point to the network.
    if (options.WifiLoopbackPort)
        LocalWifiBattleNetwork::I->endpoints = WifiEndpoints::Loopback(*options.WifiLoopbackPort);
}

Driver::~Driver() {
    // The game goes first, while its clock source is still in place. The source is then cleared,
    // as it is shared by the process and would outlast this driver.
    application.reset();
    Clock::SetSource({});
}

std::string Driver::Execute(std::string_view line) {
    const Words words = SplitWords(line);
    // Blank lines and lines that start with # do nothing, not even paint.
    if (words.empty() || words[0].starts_with('#')) return {};

    const auto command = std::ranges::find(Commands(), words[0], &Command::Name);
    if (command == Commands().end()) throw DriveError("there is no such command");
    // The limits come from the help text: "NAME [SECONDS]" has 2 words and 1 bracket, so 1 or 2
    // arguments are accepted. The functions in the table rely on this when they index `words`, so
    // a change to that text changes what they may be given.
    const auto most = std::ssize(SplitWords(command->Arguments));
    const auto given = std::ssize(words) - 1;
    if (given > most || given < most - std::ranges::count(command->Arguments, '['))
        throw DriveError(fmt::format("expected: {} {}", command->Name, command->Arguments));

    std::string output;
    command->Run(*this, words, output);
    // Nothing is rasterised, but whatever is on screen must at least survive being painted.
    application->GetEngine().Paint();
    return output;
}

void Driver::AwaitScene(std::string_view name) {
    using DadaradAdid::DoorFx;
    // The name alone is not enough: another load may be pending, or the doors still moving, when
    // it already matches.
    player->RunUntil(
        [name] { return Scenes::CurrentName() == name && !Scenes::IsLoadPending() && !DoorFx::AreDoorsMoving(); },
        fmt::format("the scene \"{}\"", name));
    player->Step();
}

void Driver::Screenshot(const std::string& file) {
    if (!Platform::SavePng(application->GetEngine().Screenshot(), file)) throw DriveError("the file cannot be written");
}

} // namespace Tavelorin
