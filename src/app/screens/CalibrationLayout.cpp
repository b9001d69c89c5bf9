#include "app/screens/CalibrationLayout.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace App {

using namespace Platform;

namespace {

// The piece's top middle at x, y below the body's top middle.
void PlaceAt(GameObject& object, Vector2 size, float x, float y) {
    UI::RectTransform::Of(object).Place({0.5f, 1}, size, {x, -y});
}

} // namespace

void CalibrationLayout::Update() {
    const UI::RectTransform* parent = UI::RectTransform::Of(GetGameObject()).ParentRect();
    if (!parent || parent->Size() == laidOutFor) {
        return;
    }
    laidOutFor = parent->Size();
    UI::RectTransform::Of(GetGameObject()).Stretch();
    // Wide when the figure fits beside a column as tall as the rest.
    if (laidOutFor.x >= laidOutFor.y * 1.3f) {
        SideBySide(laidOutFor);
    } else {
        Column(laidOutFor);
    }
}

void CalibrationLayout::Column(Vector2 room) {
    float others = gap * static_cast<float>(pieces.size());
    float designFigure = 0;
    for (const Piece& piece : pieces) {
        (piece.object == figure ? designFigure : others) += piece.size.y;
    }
    const float width = room.x - 2 * margin;
    const float fits = std::max(room.y - bottomReserve, minFigure + others) - others;
    const float figureSide = std::clamp(fits, minFigure, std::min(designFigure, width));
    // A little below the top where the screen is taller than the column, so that the button
    // stays within the thumb's reach without the screen looking top-heavy.
    float y = gap + std::max(0.0f, fits - figureSide) * 0.3f;
    for (const Piece& piece : pieces) {
        const bool isFigure = piece.object == figure;
        const Vector2 size =
            isFigure ? Vector2{figureSide, figureSide} : Vector2{std::min(piece.size.x, width), piece.size.y};
        PlaceAt(*piece.object, size, 0, y);
        y += size.y + gap;
    }
}

void CalibrationLayout::SideBySide(Vector2 room) {
    const float side = std::clamp(room.y - 2 * gap, minFigure, room.x / 2 - margin);
    float figureSide = side;
    float columnWidth = 0, columnHeight = 0;
    for (const Piece& piece : pieces) {
        if (piece.object == figure) {
            figureSide = std::min(side, piece.size.y);
        } else {
            columnWidth = std::max(columnWidth, piece.size.x);
            columnHeight += piece.size.y + gap;
        }
    }
    columnWidth = std::min(columnWidth, room.x - figureSide - 2 * margin - gap);
    // Both columns centred together, each centred down the room.
    const float left = -(figureSide + gap + columnWidth) / 2;
    float y = std::max(gap, (room.y - columnHeight + gap) / 2);
    for (const Piece& piece : pieces) {
        if (piece.object == figure) {
            PlaceAt(*piece.object, {figureSide, figureSide}, left + figureSide / 2, (room.y - figureSide) / 2);
            continue;
        }
        const Vector2 size{std::min(piece.size.x, columnWidth), piece.size.y};
        PlaceAt(*piece.object, size, left + figureSide + gap + columnWidth / 2, y);
        y += size.y + gap;
    }
}

} // namespace App
