/*
 * Walks an object and its descendants depth first and sets the alpha of what it finds to zero,
 * keeping red, green and blue. For the two animation components the stored colour is changed as
 * well as the visible one, because their next update would otherwise copy the old colour back.
 */
#include "ui/Functions.h"

#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextBase.h"
#include "ui/ColorImageAnimation.h"
#include "ui/ColorUIAnimation.h"

namespace {

Platform::Color Transparent(Platform::Color c) {
    c.a = 0.0f;
    return c;
}

} // namespace

void Functions::disapearObject(Platform::GameObject& t) {
    if (auto* group = t.GetComponent<Platform::UI::CanvasGroup>()) {
        group->Alpha = 0.0f;
    }
    if (auto* sprite = t.GetComponent<Platform::SpriteRenderer>()) {
        sprite->SetColor(Transparent(sprite->GetColor()));
    }
    if (auto* image = t.GetComponent<ColorImageAnimation>()) {
        image->c = Transparent(image->c);
        if (auto* target = t.GetComponent<Platform::UI::Image>()) {
            // Written here as well, so that the image need not wait for the component's next
            // update.
            target->SetColor(image->c);
        }
    }
    if (auto* text = t.GetComponent<ColorUIAnimation>()) {
        text->c = Transparent(text->c);
        if (auto* label = t.GetComponent<Platform::UI::Text>()) {
            label->SetColor(text->c);
        }
    }
    // Nested groups are zeroed one by one, so raising the outer group's alpha alone does not bring
    // the inner ones back.
    for (int i = 0; i < t.ChildCount(); ++i) {
        disapearObject(t.Child(i));
    }
}
