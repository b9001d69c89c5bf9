/*
 * Plays the clip on every call, even when the text is unchanged.
 */
#include "calibration/TextSetter.h"

#include "platform/anim/Animation.h"
#include "platform/ui/TextBase.h"

void TextSetter::setText(const std::string& t) {
    if (text) {
        text->SetText(t);
    }
    if (anim) {
        anim->Play();
    }
}
