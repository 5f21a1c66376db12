#pragma once

#include "engine/scene/Component.h"
#include "updates/AppUpdateManifest.h"

namespace Tavelorin::DadaradAdid {

/// The prompt that offers a newer build. It outlives scene changes, and a required update gives no way to close it.
class AppUpdateUI final : public Component {
public:
    /// Does nothing while a prompt is up.
    static void Show(const AppUpdateManifest& manifest);
    static std::string BuildMessage(const AppUpdateManifest& manifest);

    explicit AppUpdateUI(AppUpdateManifest manifest) : manifest(std::move(manifest)) {}

private:
    void OnCreate() override;

    void OpenUpdate();
    void Close();

    AppUpdateManifest manifest;
};

} // namespace Tavelorin::DadaradAdid
