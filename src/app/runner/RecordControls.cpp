/*
 * Links names such as "recordShare.3" to the buttons on the clipboard's cards, and lists which
 * records have a card. Parsing a name does not touch the scene; FindRecordControl later resolves
 * the index against the current record list, so the same name can mean another record after the
 * list changes.
 */
#include "app/runner/RecordControls.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "records/Clipboard.h"
#include "records/DoubleTapButton.h"
#include "records/PiecePaper.h"
#include "records/SaveManager.h"

#include <algorithm>
#include <charconv>
#include <utility>
#include <vector>

namespace App {

namespace {

constexpr std::pair<std::string_view, RecordControl::Kind> kPrefixes[] = {
    {"recordRemove.", RecordControl::Kind::Remove},
    {"recordShare.", RecordControl::Kind::Share},
};

const Clipboard* FindClipboard(const Platform::Engine& engine) {
    const Platform::GameObject* screen = engine.Find("clipboard");
    return screen ? screen->GetComponentInChildren<Clipboard>() : nullptr;
}

std::optional<int> Index(std::string_view digits) {
    int index = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // The whole text must be used: "3x" stops before the x, "-1" parses but is negative, and a
    // number too large for an int sets error. All three give nothing.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || index < 0) {
        return std::nullopt;
    }
    return index;
}

} // namespace

std::optional<RecordControl> ParseRecordControl(std::string_view name) {
    for (const auto& [prefix, kind] : kPrefixes) {
        if (name.starts_with(prefix)) {
            const std::optional<int> index = Index(name.substr(prefix.size()));
            return index ? std::optional(RecordControl{kind, *index}) : std::nullopt;
        }
    }
    return std::nullopt;
}

Platform::GameObject* FindRecordControl(const Platform::Engine& engine, const RecordControl& control) {
    const Clipboard* clipboard = FindClipboard(engine);
    const auto& records = SaveManager::Records();
    // Indices from ParseRecordControl are never negative, so the upper bound is the only range
    // check needed before the subscript below.
    if (!clipboard || control.index >= static_cast<int>(records.size())) {
        return nullptr;
    }
    const PiecePaper* card = clipboard->CardOf(*records[control.index]);
    if (!card) {
        return nullptr;
    }
    Platform::GameObject* object = control.kind == RecordControl::Kind::Remove
                                       ? (card->removeButton ? &card->removeButton->GetGameObject() : nullptr)
                                       : (card->shareButton ? &card->shareButton->GetGameObject() : nullptr);
    return object && object->ActiveInHierarchy() ? object : nullptr;
}

nlohmann::json DisplayedCards(const Platform::Engine& engine) {
    std::vector<int> indices;
    if (const Clipboard* clipboard = FindClipboard(engine)) {
        const auto& records = SaveManager::Records();
        for (const MeasureRecordRef& shown : clipboard->DisplayedMeasures()) {
            // The position in the saved list becomes the index; a displayed record no longer in
            // that list is left out.
            const auto it = std::find(records.begin(), records.end(), shown);
            if (it != records.end()) {
                indices.push_back(static_cast<int>(it - records.begin()));
            }
        }
    }
    // Sorting makes the result independent of the order in which the clipboard reports its cards.
    // Without a clipboard the result is an empty array, not null.
    std::sort(indices.begin(), indices.end());
    return indices;
}

} // namespace App
