#pragma once

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"

#include <filesystem>
#include <string>

namespace engine {
class RawImage;
class Text;
} // namespace engine

namespace game {

/// The share card: a square cut of the screen composed on a panel, captured whole and saved as a
/// PNG; and sharing the game's link, which on a desktop goes to the clipboard with a notice.
class ShareScreenShot : public engine::Component {
public:
    static inline engine::Ref<ShareScreenShot> instance;
    static void resetClassState();

    /// Shows the square capture on the card.
    engine::Ref<engine::RawImage> ssImage;
    engine::Ref<engine::Text> S_CurrentTime;
    engine::Ref<engine::Text> S_BestTime;
    /// The card, on only while it is captured.
    engine::Ref<engine::Entity> SSPanel;
    /// Shows the composed card afterwards.
    engine::Ref<engine::RawImage> TempRawImage;
    /// Offers the composed card for saving; shown once it is ready.
    engine::Ref<engine::Entity> SharePanel;
    /// What the share button shares: the game's store link.
    std::string linkShare;
    std::filesystem::path filePath;
    bool SSTaken = false;

    void Awake() override;
    /// Copies the link to the clipboard and says so.
    void ShareGame_Simple();
    /// After `seconds`, captures a square of the screen, shows it on the card and captures the card.
    void TakeScreenShot(float seconds);
    /// Saves the composed card as "shared img.png" in the cache folder.
    void Share_screen_shot();
    /// Opens the folder the card was saved in.
    void OpenCardFolder();

    /// The square a card takes from a screen: side = the height, from x = (width − height) ÷ 3.5,
    /// kept inside the picture.
    static engine::Image squareCrop(const engine::Image& screen);
    /// The composed card, empty until one was taken.
    const engine::Image& card() const { return card_; }

private:
    engine::Routine compose(float seconds);

    engine::Image square_;
    engine::Image card_;
    bool composing_ = false;
};

} // namespace game
