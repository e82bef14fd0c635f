#include "engine/ui/art/SpriteAtlas.h"

#include "engine/ui/art/Bitmap.h"
#include "engine/util/Log.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>

namespace engine {

void SpriteAtlas::add(std::string name, const Bitmap& picture, Vector4 border) {
    pending_.push_back({std::move(name), picture.width(), picture.height(), picture.toRgba8(), border, {}});
}

void SpriteAtlas::add(std::string name, DeferredPicture picture, Vector4 border) {
    pending_.push_back(
        {std::move(name), picture.width, picture.height, {}, border, std::move(picture.paint)});
}

void SpriteAtlas::pack(int width) {
    // Tallest first onto shelves: simple, and the pictures here are similar in size.
    std::stable_sort(pending_.begin(), pending_.end(),
                     [](const Pending& a, const Pending& b) { return a.height > b.height; });
    auto places = std::make_shared<std::vector<Place>>();
    int x = 0;
    int y = 0;
    int shelf = 0;
    for (Pending& p : pending_) {
        const int w = p.width + 2 * kPadding;
        const int h = p.height + 2 * kPadding;
        if (x + w > width) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        places->push_back({std::move(p), x + kPadding, y + kPadding});
        x += w;
        shelf = std::max(shelf, h);
    }
    pending_.clear();
    const int height = std::max(1, y + shelf);
    bool deferred = false;
    for (const Place& pl : *places) {
        deferred = deferred || pl.picture.paint != nullptr;
    }
    // Bilinear without mipmaps: smaller mip levels would blend neighbours across the padding.
    if (deferred) {
        texture_ = std::make_shared<Texture>(
            width, height, [width, height, places] { return compose(width, height, *places); },
            Texture::Filter::Bilinear, Texture::Wrap::Clamp);
    } else {
        texture_ = std::make_shared<Texture>(compose(width, height, *places), Texture::Filter::Bilinear,
                                             Texture::Wrap::Clamp);
    }
    for (const Place& pl : *places) {
        const Pending& p = pl.picture;
        // Sprite rectangles count rows from the bottom; the packed picture's rows run from the top.
        const Rect rect{static_cast<float>(pl.x), static_cast<float>(height - pl.y - p.height),
                        static_cast<float>(p.width), static_cast<float>(p.height)};
        auto s = std::make_shared<Sprite>(texture_, rect);
        s->setBorder(p.border);
        sprites_[p.name] = std::move(s);
    }
}

void SpriteAtlas::paintAll(std::vector<Place>& places) {
    // The pictures are independent, so they are painted side by side; the first upload waits about as
    // long as the slowest few.
    std::atomic<std::size_t> next{0};
    auto work = [&places, &next] {
        for (std::size_t i = next++; i < places.size(); i = next++) {
            Pending& p = places[i].picture;
            if (p.paint) {
                Bitmap b(p.width, p.height);
                p.paint(b);
                p.rgba = b.toRgba8();
            }
        }
    };
    const unsigned helpers = std::clamp(std::thread::hardware_concurrency(), 1u, 8u) - 1;
    std::vector<std::thread> pool;
    for (unsigned h = 0; h < helpers; ++h) {
        pool.emplace_back(work);
    }
    work();
    for (std::thread& t : pool) {
        t.join();
    }
}

Image SpriteAtlas::compose(int width, int height, std::vector<Place>& places) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4,
                                     0);
    auto at = [&](int px, int py) {
        return pixels.data() + (static_cast<std::size_t>(py) * static_cast<std::size_t>(width) +
                                static_cast<std::size_t>(px)) *
                                   4;
    };
    paintAll(places);
    for (Place& pl : places) {
        Pending& p = pl.picture;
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
        // The packed picture holds the pixels from here on; a picture painted on demand is painted
        // again if the atlas is ever composed again.
        if (p.paint) {
            p.rgba = {};
        }
    }
    return Image(width, height, std::move(pixels));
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
