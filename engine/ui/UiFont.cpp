/*
 * Keeps one shared default font pointer, which does not own the font.
 */
#include "engine/ui/UiFont.h"

namespace engine {

namespace {
const UiFont* gDefault = nullptr;
}

const UiFont* UiFont::defaultFont() {
    return gDefault;
}

void UiFont::setDefaultFont(const UiFont* font) {
    gDefault = font;
}

} // namespace engine
