#pragma once

#include <unordered_map>
#include <vector>

namespace engine {

class CanvasGroup;
class Entity;
class Graphic;
class ClipRect;

/// Which UI parts are live on which object. The parts register themselves while enabled and active, so
/// walks over a UI tree find them without searching components.
class UiNodeRegistry {
public:
    /// The live UI parts of one object.
    struct Node {
        std::vector<Graphic*> graphics;
        CanvasGroup* group = nullptr;
        ClipRect* mask = nullptr;
    };

    /// Registers or forgets a part.
    void add(Graphic& g);
    void remove(Graphic& g);
    void add(CanvasGroup& g);
    void remove(CanvasGroup& g);
    void add(ClipRect& m);
    void remove(ClipRect& m);
    /// The live parts of `go`, or null when it has none.
    const Node* find(const Entity& go) const;

private:
    void dropIfEmpty(const Entity& go);

    std::unordered_map<const Entity*, Node> nodes_;
};

} // namespace engine
