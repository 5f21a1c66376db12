/*
 * Declares the functions that build the Okey lobby and table scenes.
 */
#pragma once

namespace Tavelorin::DuveZuva {

void BuildOkeyLobbyScene();
void BuildOkeyTableScene();

} // namespace Tavelorin::DuveZuva
