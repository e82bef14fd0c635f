#include "engine/ui/art/SpriteAtlas.h"

#include "engine/ui/art/Bitmap.h"
#include "engine/util/Log.h"

#include <algorithm>
#include <cstring>

namespace engine {

void SpriteAtlas::add(std::string name, const Bitmap& picture, Vector4 border) {
    pending_.push_back({std::move(name), picture.width(), picture.height(), picture.toRgba8(), border});
}

void SpriteAtlas::pack(int width) {
    // Tallest first onto shelves: simple, and the pictures here are similar in size.
    std::vector<const Pending*> order;
    for (const Pending& p : pending_) {
        order.push_back(&p);
    }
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
        if (x + w > width) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        places.push_back({p, x + kPadding, y + kPadding});
        x += w;
        shelf = std::max(shelf, h);
    }
    width_ = width;
    height_ = std::max(1, y + shelf);
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
    auto at = [this](int px, int py) {
        return pixels_.data() + (static_cast<std::size_t>(py) * static_cast<std::size_t>(width_) +
                                 static_cast<std::size_t>(px)) *
                                    4;
    };
    for (const Place& pl : places) {
        const Pending& p = *pl.p;
        // Copy with the edge pixels repeated into the padding.
        for (int ty = -kPadding; ty < p.height + kPadding; ++ty) {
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
        auto s = std::make_shared<Sprite>();
        s->name = p.name;
        s->size = {static_cast<float>(p.width), static_cast<float>(p.height)};
        s->border = p.border;
        // Rows run top first, so the sprite's bottom edge is its larger v.
        const float w = static_cast<float>(width_);
        const float h = static_cast<float>(height_);
        s->uvMin = {static_cast<float>(pl.x) / w, static_cast<float>(pl.y + p.height) / h};
        s->uvMax = {static_cast<float>(pl.x + p.width) / w, static_cast<float>(pl.y) / h};
        sprites_[p.name] = std::move(s);
    }
    pending_.clear();
}

std::shared_ptr<const Sprite> SpriteAtlas::sprite(std::string_view name) const {
    if (auto it = sprites_.find(name); it != sprites_.end()) {
        return it->second;
    }
    if (std::find(missingLogged_.begin(), missingLogged_.end(), name) == missingLogged_.end()) {
        missingLogged_.emplace_back(name);
        Log::error("No UI sprite named '" + std::string(name) + "'");
    }
    return nullptr;
}

bool SpriteAtlas::has(std::string_view name) const {
    return sprites_.find(name) != sprites_.end();
}

std::vector<std::string> SpriteAtlas::names() const {
    std::vector<std::string> out;
    for (const auto& [name, s] : sprites_) {
        out.push_back(name);
    }
    return out;
}

void SpriteAtlas::bindTexture(std::shared_ptr<Texture> texture) {
    for (auto& [name, s] : sprites_) {
        s->texture = texture;
    }
}

} // namespace engine
