/*
 * Declares the entry point that sets up the shooter's scene.
 */
#pragma once

namespace Tavelorin::ZadoVadadadi {

void BuildShooterScene();

} // namespace Tavelorin::ZadoVadadadi
