#include "records/Clipboard.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/TweenModule.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "records/PiecePaper.h"
#include "records/SaveManager.h"

#include <algorithm>
#include <cmath>

using namespace Platform;

void Clipboard::OnEnable() {
    SetContentSize();
    if (scrollRect) {
        scrollRect->OnValueChanged.Add(this, [this](Vector2 position) { UpdateScroll(position); });
    }
}

void Clipboard::Start() {
    SetContentSize();
    if (SaveManager::Instance) {
        SaveManager::Instance->onClear.Remove(this);
        SaveManager::Instance->onClear.Add(this, [this] { HideAll(); });
        SaveManager::Instance->onRemove.Remove(this);
        SaveManager::Instance->onRemove.Add(this, [this](const MeasureRecordRef& r) { RemovePanelAnimated(r); });
        SaveManager::Instance->onReload.Remove(this);
        SaveManager::Instance->onReload.Add(this, [this] { ResetPanels(); });
    }
}

void Clipboard::OnDisable() {
    if (scrollRect) {
        scrollRect->OnValueChanged.Remove(this);
    }
    HideAll();
}

void Clipboard::OnDestroy() {
    if (SaveManager::Instance) {
        SaveManager::Instance->onClear.Remove(this);
        SaveManager::Instance->onRemove.Remove(this);
        SaveManager::Instance->onReload.Remove(this);
    }
}

void Clipboard::OnRectTransformDimensionsChange() {
    HideAll();
    SetContentSize();
}

void Clipboard::SetContentSize() {
    if (!SaveManager::Instance || !GetGameObject().ActiveInHierarchy() || !scrollRect || !scrollRect->Content) {
        return;
    }
    UI::RectTransform& content = *scrollRect->Content;
    viewportHeight = scrollRect->ViewRect().Size().y;
    contentSize = content.Size();
    xPosition = contentSize.x * 0.5f;
    panelHeight = panelTemplateHeight + spacing;
    if (panelHeight <= 0.0f) {
        Platform::Log::Warning("Clipboard: the cards have no height; no card is shown");
        visiblePanelsAmount = 0;
        return;
    }
    contentSize.y = panelHeight * static_cast<float>(SaveManager::Records().size()) + topPadding + bottomPadding;
    content.SetSizeWithCurrentAnchors(UI::Axis::Vertical, contentSize.y);
    visiblePanelsAmount = panelHeight > 0 ? static_cast<int>(std::ceil(viewportHeight / panelHeight)) + 2 : 0;
    UpdateScroll(scrollRect->NormalizedPosition());
}

void Clipboard::UpdateScroll(Vector2 position) {
    int top = 0;
    if (contentSize.y > viewportHeight && panelHeight > 0.0f) {
        topDistance = (1.0f - position.y) * (contentSize.y - viewportHeight) - panelHeight;
        top = static_cast<int>(std::floor(topDistance / panelHeight));
    }
    topVisiblePanelIndex = top;
    const int end = top + visiblePanelsAmount;
    for (size_t k = displayedMeasures.size(); k-- > 0;) {
        const MeasureRecordRef record = displayedMeasures[k];
        const int i = IndexOf(*record);
        if (i < top || i >= end) {
            HidePanel(record);
        }
    }
    const auto& records = SaveManager::Records();
    for (int index = std::max(top, 0); index < end && index < static_cast<int>(records.size()); ++index) {
        if (!displayedPanels.contains(records[index].get())) {
            ShowPanel(records[index]);
        }
    }
}

void Clipboard::ShowPanel(const MeasureRecordRef& record) {
    PiecePaper& card = GetPanel();
    card.GetGameObject().SetLocalPosition(PanelPosition(*record));
    card.setPaper(record);
    card.setText();
    card.setRemoveButton();
    card.hideInput();
    displayedPanels[record.get()] = &card;
    displayedMeasures.push_back(record);
}

void Clipboard::HidePanel(const MeasureRecordRef& record) {
    const auto it = displayedPanels.find(record.get());
    if (it == displayedPanels.end()) {
        Log::Warning("panel[MeasureRecord] is not spawned");
        return;
    }
    PiecePaper* card = it->second;
    Forget(*record);
    card->GetGameObject().SetActive(false);
    panelPool.push_back(card);
}

void Clipboard::Forget(const MeasureRecord& record) {
    displayedPanels.erase(&record);
    lastIndex.erase(&record);
    std::erase_if(displayedMeasures, [&](const MeasureRecordRef& r) { return r.get() == &record; });
}

void Clipboard::HideAll() {
    for (size_t k = displayedMeasures.size(); k-- > 0;) {
        HidePanel(MeasureRecordRef(displayedMeasures[k]));
    }
}

void Clipboard::ResetPanels() {
    HideAll();
    SetContentSize();
}

PiecePaper& Clipboard::GetPanel() {
    if (!panelPool.empty()) {
        PiecePaper* card = panelPool.back();
        panelPool.pop_back();
        TweenModule& tweens = TweenModule::Of(GetEngine());
        tweens.Kill(&card->GetGameObject());
        if (card->canvasGroup) {
            tweens.Kill(card->canvasGroup);
            card->canvasGroup->Interactable = true;
            card->canvasGroup->Alpha = 1.0f;
        }
        card->GetGameObject().SetActive(true);
        return *card;
    }
    ++cardCount;
    // Built as one batch, so the card's components wake with their fields set: a localized
    // label set up after waking would keep an empty text.
    PiecePaper* card = nullptr;
    GetEngine().Build([&] { card = &panelTemplate(scrollRect->Content->GetGameObject()); });
    return *card;
}

int Clipboard::IndexOf(const MeasureRecord& record) const {
    const auto& records = SaveManager::Records();
    const auto cached = lastIndex.find(&record);
    if (cached != lastIndex.end() && cached->second < static_cast<int>(records.size()) &&
        records[cached->second].get() == &record) {
        return cached->second;
    }
    const auto it =
        std::find_if(records.begin(), records.end(), [&](const MeasureRecordRef& r) { return r.get() == &record; });
    const int index = it == records.end() ? -1 : static_cast<int>(it - records.begin());
    lastIndex[&record] = index;
    return index;
}

Vector3 Clipboard::PanelPosition(const MeasureRecord& record) const {
    const auto i = static_cast<float>(IndexOf(record));
    return {xPosition, -panelHeight * 0.5f - topPadding - panelHeight * i, 0};
}

PiecePaper* Clipboard::CardOf(const MeasureRecord& record) const {
    const auto it = displayedPanels.find(&record);
    return it == displayedPanels.end() ? nullptr : it->second;
}

void Clipboard::MoveDisplayedCards(bool animated) {
    TweenModule& tweens = TweenModule::Of(GetEngine());
    for (const MeasureRecordRef& record : displayedMeasures) {
        GameObject& card = displayedPanels[record.get()]->GetGameObject();
        tweens.Kill(&card);
        if (animated) {
            tweens.LocalMove(card, PanelPosition(*record), removePanelDuration);
        } else {
            card.SetLocalPosition(PanelPosition(*record));
        }
    }
}

void Clipboard::RemovePanelAnimated(const MeasureRecordRef& record) {
    PiecePaper* card = CardOf(*record);
    if (!card) {
        return;
    }
    Forget(*record);
    removeSequence.Kill(true);
    const float d = removePanelDuration;
    TweenModule& tweens = TweenModule::Of(GetEngine());
    Sequence sequence = tweens.MakeSequence();
    if (UI::CanvasGroup* group = card->canvasGroup) {
        group->Interactable = false;
        sequence.Append(tweens.To<float>([group] { return group->Alpha; },
                                         [group](const float& a) { group->Alpha = a; }, 0.0f, d, group));
        sequence.Join(tweens.LocalMoveX(card->GetGameObject(), -100.0f, d));
    } else {
        sequence.Append(tweens.LocalMoveX(card->GetGameObject(), -100.0f, d));
    }
    sequence.AppendCallback([this] { MoveDisplayedCards(true); });
    sequence.AppendInterval(d);
    sequence.AppendCallback([this] {
        SetContentSize();
        MoveDisplayedCards(false);
    });
    sequence.OnComplete([this, card] {
        card->GetGameObject().SetActive(false);
        panelPool.push_back(card);
    });
    removeSequence = sequence;
}
