#pragma once

#include "engine/math/Vector4.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/art/DeferredPicture.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Bitmap;

/// Named pictures packed into one texture, so the whole UI draws from a single atlas. Pictures are added,
/// then packed once; each gets a sprite cut from the packed picture. Deferred pictures are only laid
/// out when packed and painted the first time the texture's pixels are asked for.
class SpriteAtlas {
public:
    /// Pixels kept between pictures (filled with each picture's edge) so filtering never bleeds.
    static constexpr int kPadding = 2;

    /// Adds a picture; `border` (left, bottom, right, top pixels) is kept unstretched when sliced.
    void add(std::string name, const Bitmap& picture, Vector4 border = {});
    /// Adds a picture painted only when the packed texture is first uploaded or read.
    void add(std::string name, DeferredPicture picture, Vector4 border = {});
    /// Packs every picture into rows of a texture `width` pixels wide, as tall as they need, and cuts a
    /// sprite for each from it.
    void pack(int width);

    /// The packed texture (straight-alpha RGBA), or null before `pack`.
    const std::shared_ptr<Texture>& texture() const { return texture_; }

    /// The sprite of that name, or null (logged once per name) when there is none.
    std::shared_ptr<Sprite> sprite(std::string_view name) const;
    /// Every sprite name, sorted.
    std::vector<std::string> names() const;

private:
    struct Pending {
        std::string name;
        int width;
        int height;
        std::vector<std::uint8_t> rgba;
        Vector4 border;
        std::function<void(Bitmap&)> paint;
    };
    struct Place {
        Pending picture;
        int x;
        int y;
    };

    static void paintAll(std::vector<Place>& places);
    static Image compose(int width, int height, std::vector<Place>& places);

    std::vector<Pending> pending_;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites_;
    mutable std::vector<std::string> missingLogged_;
    std::shared_ptr<Texture> texture_;
};

} // namespace engine
