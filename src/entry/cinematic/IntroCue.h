#pragma once

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"

#include <array>
#include <string_view>

namespace Tavelorin::DadaradAdid {

/// What one layer of the cinematic's cards shows: the picture or, without one, the text.
struct CueLayer {
    std::string_view Text;
    Sprite Picture;
    float Alpha = 0;
    float Scale = 1;
    Color TextColor;
};

/// One frame of the cards.
struct TextCue {
    enum Layer { Primary, Secondary, Credit, Micro, Presents, LayerCount };

    std::array<CueLayer, LayerCount> Layers;
};

/// What the cards are made of, and how long they have.
struct IntroScript {
    /// Below 10.85 seconds only the title and its tagline are shown, as text.
    float duration = 18;
    Color gold{1, 0.72f, 0.26f};
    Color silver{0.86f, 0.9f, 0.94f};
    Sprite brenmothCompanySprite;
    Sprite productionCreditsSprite;
    Sprite presentsSprite;
    Sprite quilmaroSprite;
    Sprite taglineSprite;
    Sprite madeForCorvethSprite;

    TextCue GetCue(float t) const;
};

} // namespace Tavelorin::DadaradAdid
