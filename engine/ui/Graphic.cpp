#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& Graphic::rectTransform() const {
    RectTransform* rt = gameObject().getComponent<RectTransform>();
    return rt ? *rt : gameObject().addComponent<RectTransform>();
}

bool Graphic::hitsLocalPoint(Vector2 local) const {
    const Rect r = rectTransform().rect();
    return local.x >= r.x && local.x <= r.xMax() && local.y >= r.y && local.y <= r.yMax();
}

void Graphic::Awake() {
    rectTransform();
}

} // namespace engine
