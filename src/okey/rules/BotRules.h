#pragma once

#include "okey/rules/Tile.h"

namespace Tavelorin::DuveZuva {

/// `Normal` aims at runs and sets, `Cifte` at seven pairs.
enum class BotStrategy { Normal = 0, Cifte = 1 };

/// How readily a bot goes for pairs and takes an offered discard.
struct BotTemperament {
    int MinCiftePreferenceScore = 8;
    int MinDiscardTakeGainNormal = 12;
    int MinDiscardTakeGainCifte = 16;
    /// A bot that goes for pairs takes a discard at once when it holds this many of its kind.
    int ImmediateUsefulTakeBonus = 2;
};

/// A bot's choices. They rest on its own hand and the offered tile alone.
namespace BotRules {

int EvaluateNormalPotential(const Tiles& hand, const RoundOkey& okey);
int EvaluateCiftePotential(const Tiles& hand, const RoundOkey& okey);

BotStrategy ChooseStrategy(const Tiles& hand, const RoundOkey& okey, const BotTemperament& temperament);

bool ShouldTakePreviousDiscard(const Tile& top, const Tiles& hand, const RoundOkey& okey, BotStrategy strategy,
                               const BotTemperament& temperament);

/// The whole hand, the tile to discard first. Ties keep the hand's order, and wild tiles come last.
Tiles RankDiscards(const Tiles& hand, const RoundOkey& okey, BotStrategy strategy);

} // namespace BotRules
} // namespace Tavelorin::DuveZuva
