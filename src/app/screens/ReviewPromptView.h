#pragma once

namespace Platform {
class Engine;
}

namespace App {

// The rating prompt over everything but the cover: a card that asks for a rating, with
// "not now" and "rate", on a dimmed level that takes no touches while it shows. It is the
// screen "review" of the stack, so the back key answers "not now".
void AddReviewPrompt(Platform::Engine& engine);

} // namespace App
