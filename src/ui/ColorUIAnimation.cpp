/*
 * Writes one colour to up to two labels on each update; a null label is skipped.
 */
#include "ui/ColorUIAnimation.h"

#include "platform/ui/TextBase.h"

void ColorUIAnimation::Update() {
    if (t) {
        t->SetColor(c);
    }
    if (richText) {
        richText->SetColor(c);
    }
}
