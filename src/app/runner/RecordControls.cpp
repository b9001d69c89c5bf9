#include "app/runner/RecordControls.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "records/Clipboard.h"
#include "records/DoubleTapButton.h"
#include "records/PiecePaper.h"
#include "records/SaveManager.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace App {

namespace {

constexpr std::string_view kPrefix = "recordRemove.";

const Clipboard* FindClipboard(const Platform::Engine& engine) {
    const Platform::GameObject* screen = engine.Find("clipboard");
    return screen ? screen->GetComponentInChildren<Clipboard>() : nullptr;
}

} // namespace

std::optional<int> RecordRemoveIndex(std::string_view control) {
    if (!control.starts_with(kPrefix) || control.size() == kPrefix.size()) {
        return std::nullopt;
    }
    const std::string_view digits = control.substr(kPrefix.size());
    int index = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    if (error != std::errc() || end != digits.data() + digits.size() || index < 0) {
        return std::nullopt;
    }
    return index;
}

Platform::GameObject* RecordRemoveControl(const Platform::Engine& engine, int index) {
    const Clipboard* clipboard = FindClipboard(engine);
    const auto& records = SaveManager::Records();
    if (!clipboard || index >= static_cast<int>(records.size())) {
        return nullptr;
    }
    const PiecePaper* card = clipboard->CardOf(*records[index]);
    if (!card || !card->removeButton || !card->removeButton->GetGameObject().ActiveInHierarchy()) {
        return nullptr;
    }
    return &card->removeButton->GetGameObject();
}

nlohmann::json DisplayedCards(const Platform::Engine& engine) {
    std::vector<int> indices;
    if (const Clipboard* clipboard = FindClipboard(engine)) {
        const auto& records = SaveManager::Records();
        for (const MeasureRecordRef& shown : clipboard->DisplayedMeasures()) {
            const auto it = std::find(records.begin(), records.end(), shown);
            if (it != records.end()) {
                indices.push_back(static_cast<int>(it - records.begin()));
            }
        }
    }
    std::sort(indices.begin(), indices.end());
    return indices;
}

} // namespace App
