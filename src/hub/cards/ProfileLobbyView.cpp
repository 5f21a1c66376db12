/*
 * Adds the lobby's own lines to what ProfileView shows: age and gender, puzzle title and duel
 * rank. The base class calls EnsureUi when the view is enabled and ShowDetails at each refresh,
 * and the helpers above them turn a profile, or none, into finished text.
 */
#include "hub/cards/ProfileLobbyView.h"

#include "engine/scene/Scenes.h"
#include "hub/HubWidgets.h"
#include "mahjong/MahjongTitleService.h"
#include "profile/PlayerProfile.h"
#include "shell/GameLocalization.h"
#include "shell/OptionalParts.h"

namespace Tavelorin::DadaradAdid {

using GameLocalization::Format;
using GameLocalization::Text;

namespace {

std::string_view GenderWord(const PlayerProfile* profile) {
    // No profile counts as a gender not specified, and both give "-".
    switch (profile ? profile->Gender : PlayerGender::NotSpecified) {
        case PlayerGender::Male: return "Male";
        case PlayerGender::Female: return "Female";
        case PlayerGender::Other: return "Other";
        default: return "-";
    }
}

std::string TitleLine(const PlayerProfile* profile) {
    if (!profile || IsBlank(profile->Mahjong.SelectedTitleId)) return Text("common.title_empty");
    const std::string& id = profile->Mahjong.SelectedTitleId;
    // Without the title service the line shows the raw title id.
    return Format("profile.mahjong_title",
                  MahjongTitleService::I ? MahjongTitleService::I->GetTitleDisplayName(id) : id);
}

std::string RankLine(const PlayerProfile* profile) {
    if (!profile) return Text("common.rank_unranked");
    // A profile without a rank tier still gets the full rank line, with the word for unranked in
    // it.
    return Format("profile.mahjong_rank", OrElse(profile->Mahjong.Battle.RankTier, Text("common.unranked")));
}

} // namespace

void ProfileLobbyView::OnCreate() {
    if (backButton) backButton->Clicked.Add(this, [this] { Scenes::Load(mainSceneName); });
}

void ProfileLobbyView::EnsureUi() {
    // New labels go beside the name label. Without one, or if it has no parent, they go under the
    // view's own object.
    SceneObject& parent = nameText && nameText->Object().Parent() ? *nameText->Object().Parent() : Object();
    const auto build = [&](std::string name, float y, float fontSize) -> Label& {
        Label& label = AddHubCaption(parent, std::move(name), {168, y}, {220, 34}, fontSize, 12);
        label.Tint = InfoColor;
        return label;
    };
    // EnsureUi runs again at each enabling; the tests keep it from adding second copies or
    // replacing the scene's labels.
    if (!publicIdText) publicIdText = build("PublicIdText", -82, 18);
    if (!ageGenderText) ageGenderText = build("AgeGenderText", -108, 16);
}

void ProfileLobbyView::ShowDetails(PlayerProfile* profile) {
    SetLiteralText(ageGenderText, fmt::format("Age: {}  Gender: {}", AgeText(profile), GenderWord(profile)));
    SetLiteralText(titleText, TitleLine(profile));
    SetLiteralText(rankText, RankLine(profile));
}

} // namespace Tavelorin::DadaradAdid
