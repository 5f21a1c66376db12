#pragma once

#include "engine/ui/Widgets.h"
#include "hub/economy/CorvethEconomyLoc.h"

namespace Tavelorin::DadaradAdid {

/// What the vault and the bank share: a button in the hub's left column, and the modal window that it opens, with a
/// title, the profile's balances and a message line. It builds them when first enabled and holds no balance itself.
class CorvethEconomyWindowBase : public Component {
protected:
    /// What tells one window from the other.
    struct Identity {
        const char* ButtonObjectName;
        const char* OverlayObjectName;
        Phrase ButtonText;
        Phrase TitleText;
        Vec2 ButtonPosition;
        /// Of the button, where the theme has no picture for it.
        Color AccentColor;
        const char* IllustrationPath;
        Event<>* ServiceChanged;
    };

    /// A currency's icon with an amount beside it.
    struct IconRow {
        Ref<Image> Icon;
        Ref<Label> Amount;

        void Place(Vec2 position, Vec2 size, float iconSize, float gap) const;
    };

    static constexpr Color GoldColor{1, 0.82f, 0.34f};
    static constexpr Color AmetistColor{0.78f, 0.62f, 1};
    static constexpr float ColumnGap = 24;

    explicit CorvethEconomyWindowBase(const Identity& identity) : identity(identity) {}

    static Label& CreateText(SceneObject& parent, std::string name, float fontSize, Color color);
    static Button& CreateButton(SceneObject& parent, std::string name, float height, float fontSize);
    static InputField& CreateInput(SceneObject& parent, std::string name);
    /// The label is called `name`, and the icon `name` + "Icon".
    static IconRow CreateIconRow(SceneObject& parent, const std::string& name, Sprite icon, Color color);
    /// 0 for anything but a whole number of 0 or more.
    static int ReadAmount(const InputField& input);

    /// Shows how an operation went, and the balances after it.
    void Report(bool succeeded, const Phrase& refusal);
    void RefreshValues();

private:
    virtual void BuildContent(SceneObject& window) = 0;
    /// `inner` is the window's width less `pad` on either side.
    virtual void LayoutContent(float pad, float inner) = 0;
    virtual void RefreshContentText() = 0;
    virtual void RefreshContentValues() = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnResize() override { Layout(); }

    void EnsureUi();
    void BuildWindow(SceneObject& parent);
    void Open();
    void Close();
    void Refresh();
    void RefreshText();
    void Layout();

    Identity identity;
    Ref<SceneObject> overlayRect, windowRect, contentPanelRect;
    Ref<Button> openButton, closeButton;
    Ref<Label> titleText, messageText;
    IconRow profileGold, profileAmetist;
};

} // namespace Tavelorin::DadaradAdid
