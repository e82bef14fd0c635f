/*
 * Collects pictures and packs them into one shared texture, with a named sprite for each. The
 * calls go in order: add queues pixel data, pack lays it out, uploads it and fills the sprite
 * table, and only then do sprite and names know the new entries. Pack empties the queue when done,
 * but keeps the sprites already in the table.
 */
#include "engine/ui/art/SpriteAtlas.h"

#include "engine/ui/art/Bitmap.h"
#include "engine/util/Log.h"

#include <algorithm>
#include <cstring>

namespace engine {

// The pixels are converted to bytes here, so the bitmap can be discarded right after the call.
void SpriteAtlas::add(std::string name, const Bitmap& picture, Vector4 border) {
    pending_.push_back({std::move(name), picture.width(), picture.height(), picture.toRgba8(), border});
}

void SpriteAtlas::pack(int width) {
    // Tallest first onto shelves: simple, and the pictures here are similar in size.
    std::vector<const Pending*> order;
    // These pointers reach into pending_, which therefore must stay unchanged until the clear at
    // the end.
    for (const Pending& p : pending_) {
        order.push_back(&p);
    }
    // Stable, so pictures of equal height keep the order they were added in and the layout repeats
    // from run to run.
    std::stable_sort(order.begin(), order.end(),
                     [](const Pending* a, const Pending* b) { return a->height > b->height; });
    struct Place {
        const Pending* p;
        int x;
        int y;
    };
    std::vector<Place> places;
    int x = 0;
    int y = 0;
    int shelf = 0;
    for (const Pending* p : order) {
        const int w = p->width + 2 * kPadding;
        const int h = p->height + 2 * kPadding;
        // Starts a new shelf when the padded picture no longer fits. At width 256, padded widths
        // of 100 sit at 0 and 100; the third would end at 300 and moves down by the shelf's
        // height.
        if (x + w > width) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        places.push_back({p, x + kPadding, y + kPadding});
        x += w;
        shelf = std::max(shelf, h);
    }
    // At least one row, so an empty queue still gives a texture with a valid size.
    const int height = std::max(1, y + shelf);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4,
                                     0);
    auto at = [&](int px, int py) {
        return pixels.data() + (static_cast<std::size_t>(py) * static_cast<std::size_t>(width) +
                                static_cast<std::size_t>(px)) *
                                   4;
    };
    for (const Place& pl : places) {
        const Pending& p = *pl.p;
        // Copy with the edge pixels repeated into the padding.
        for (int ty = -kPadding; ty < p.height + kPadding; ++ty) {
            // Clamping maps padding to the nearest edge pixel, so filtering at a sprite's border
            // blends with its own colour, not with a neighbour or empty space.
            const int sy = std::clamp(ty, 0, p.height - 1);
            for (int tx = -kPadding; tx < p.width + kPadding; ++tx) {
                const int sx = std::clamp(tx, 0, p.width - 1);
                std::memcpy(at(pl.x + tx, pl.y + ty),
                            p.rgba.data() +
                                (static_cast<std::size_t>(sy) * static_cast<std::size_t>(p.width) +
                                 static_cast<std::size_t>(sx)) *
                                    4,
                            4);
            }
        }
    }
    // Bilinear without mipmaps: smaller mip levels would blend neighbours across the padding.
    texture_ = std::make_shared<Texture>(Image(width, height, std::move(pixels)), Texture::Filter::Bilinear,
                                         Texture::Wrap::Clamp);
    // The flip in numbers: in a texture 200 high, a picture 50 high at row 10 gets a bottom edge
    // of 200 - 10 - 50 = 140.
    for (const Place& pl : places) {
        const Pending& p = *pl.p;
        // Sprite rectangles count rows from the bottom; the packed picture's rows run from the top.
        const Rect rect{static_cast<float>(pl.x), static_cast<float>(height - pl.y - p.height),
                        static_cast<float>(p.width), static_cast<float>(p.height)};
        auto s = std::make_shared<Sprite>(texture_, rect);
        s->setBorder(p.border);
        // A name used twice keeps the sprite stored last.
        sprites_[p.name] = std::move(s);
    }
    pending_.clear();
}

std::shared_ptr<Sprite> SpriteAtlas::sprite(std::string_view name) const {
    if (auto it = sprites_.find(name); it != sprites_.end()) {
        return it->second;
    }
    // Each missing name is logged once, so a lookup repeated every frame doesn't flood the log.
    // The caller gets null each time and has to handle it.
    if (std::find(missingLogged_.begin(), missingLogged_.end(), name) == missingLogged_.end()) {
        missingLogged_.emplace_back(name);
        Log::error("No UI sprite named '" + std::string(name) + "'");
    }
    return nullptr;
}

std::vector<std::string> SpriteAtlas::names() const {
    std::vector<std::string> out;
    for (const auto& [name, s] : sprites_) {
        out.push_back(name);
    }
    return out;
}

} // namespace engine
