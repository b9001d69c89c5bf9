/*
 * Pushes the component's colour onto its image on each update, whether or not the colour changed.
 */
#include "ui/ColorImageAnimation.h"

#include "platform/ui/Image.h"

void ColorImageAnimation::Update() {
    if (i) {
        i->SetColor(c);
    }
}
