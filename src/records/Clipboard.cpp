/*
 * Lays the records out as a scrolling column and gives cards to those near the view.
 * SetContentSize measures the records into panelTops, sizes the content and ends in UpdateScroll,
 * which turns the scroll position into a range of indices, pools the cards outside it and shows
 * the missing ones. Positions come from panelTops, so measuring has to come before placing.
 * SaveManager's clear, remove and reload events lead back into these steps. displayedPanels and
 * displayedMeasures describe the same set and change together in ShowPanel and Forget.
 */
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

// OnDisable pools the cards and drops the scroll listener, so both are restored here.
void Clipboard::OnEnable() {
    SetContentSize();
    if (scrollRect) {
        scrollRect->OnValueChanged.Add(this, [this](Vector2 position) { UpdateScroll(position); });
    }
}

void Clipboard::Start() {
    // SetContentSize gives up without a SaveManager instance, so an attempt in OnEnable that came
    // too early is made good here.
    SetContentSize();
    if (SaveManager::Instance) {
        // Removing before adding keeps one listener per event. These listeners last until
        // OnDestroy, so events can arrive while disabled; RemovePanelAnimated then finds no card
        // to animate.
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
    // UpdateScroll places just the cards it newly shows, so cards already out would keep the old
    // width's position and height. Pooling them first makes it lay them out again.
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
    // Half the content's width, measured from its left edge, centres the cards.
    xPosition = contentSize.x * 0.5f;
    if (panelTemplateHeight + spacing <= 0.0f) {
        Platform::Log::Warning("Clipboard: the cards have no height; no card is shown");
        // An empty panelTops is the sign for UpdateScroll to do nothing.
        panelTops.clear();
        return;
    }
    MeasurePanels();
    // The last entry is where the last card's slot ends. With topPadding 10, spacing 5 and two
    // cards of 100, panelTops is 10, 115, 220, so the height is 220 plus bottomPadding.
    contentSize.y = panelTops.back() + bottomPadding;
    content.SetSizeWithCurrentAnchors(UI::Axis::Vertical, contentSize.y);
    UpdateScroll(scrollRect->NormalizedPosition());
}

void Clipboard::MeasurePanels() {
    // Heights hold for one content width; measuredWidth starts at -1, so the first real width
    // counts as a change.
    if (contentSize.x != measuredWidth) {
        measuredHeights.clear();
        measuredWidth = contentSize.x;
    }
    // Only the present records' heights are kept, so a removed record's card is forgotten.
    std::unordered_map<MeasureRecordRef, float> kept;
    // Starts with one entry, so the list has one more entry than there are records and back() is
    // valid even with no record.
    panelTops.assign(1, topPadding);
    for (const MeasureRecordRef& record : SaveManager::Records()) {
        const auto known = measuredHeights.find(record);
        const float height = known != measuredHeights.end() ? known->second : PanelHeight(*record);
        kept.emplace(record, height);
        panelTops.push_back(panelTops.back() + height + spacing);
    }
    measuredHeights = std::move(kept);
}

float Clipboard::PanelHeight(const MeasureRecord& record) const {
    return panelHeightOf ? panelHeightOf(record, contentSize.x) : panelTemplateHeight;
}

int Clipboard::PanelAt(float distance) const {
    // Searches the slot ends, which begin at the second entry. With 10, 115, 220, a distance of
    // 120 finds 220 and gives index 1. A distance above the first card gives 0, and one past the
    // last end gives the record count.
    const auto end = std::upper_bound(panelTops.begin() + 1, panelTops.end(), distance);
    return static_cast<int>(end - panelTops.begin()) - 1;
}

// Cards for the records in view and for about a card's height above and below it.
void Clipboard::UpdateScroll(Vector2 position) {
    if (panelTops.empty()) {
        return;
    }
    const float margin = panelTemplateHeight + spacing;
    // A normalized y of 1 is the top and 0 the bottom. With content 1000, viewport 400 and y 0.75,
    // the top lies 0.25 * 600 = 150 down. Content that fits cannot scroll, so the distance is 0.
    topDistance = contentSize.y > viewportHeight ? (1.0f - position.y) * (contentSize.y - viewportHeight) : 0.0f;
    const int top = PanelAt(topDistance - margin);
    // One past the last index in range; it can exceed the record count, so the loop that shows
    // cards checks the size too.
    const int end = PanelAt(topDistance + viewportHeight + margin) + 1;
    // Runs backwards because HidePanel erases from this list. Hiding comes before showing, so the
    // freed cards can be reused at once.
    for (size_t k = displayedMeasures.size(); k-- > 0;) {
        // A copy, since Forget erases the list's own entry while the record is still needed.
        const MeasureRecordRef record = displayedMeasures[k];
        const int i = IndexOf(*record);
        // A record no longer in the list has index -1, which is below top, so its card is hidden
        // too.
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
    if (panelHeightOf) {
        // Pooled cards may carry another record's height. The record must have been measured by
        // MeasurePanels, as at() throws for an unknown key.
        UI::RectTransform::Of(card.GetGameObject())
            .SetSizeWithCurrentAnchors(UI::Axis::Vertical, measuredHeights.at(record));
    }
    card.GetGameObject().SetLocalPosition(PanelPosition(*record));
    // The record has to be set before setText, which reads it to decide whether the note is
    // visible.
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
    // Taken before Forget, which erases the map entry that the iterator points to.
    PiecePaper* card = it->second;
    Forget(*record);
    card->GetGameObject().SetActive(false);
    panelPool.push_back(card);
}

void Clipboard::Forget(const MeasureRecord& record) {
    displayedPanels.erase(&record);
    lastIndex.erase(&record);
    // Drops the shared reference last; the two maps are keyed by the record's bare address, so
    // their entries go first.
    std::erase_if(displayedMeasures, [&](const MeasureRecordRef& r) { return r.get() == &record; });
}

void Clipboard::HideAll() {
    for (size_t k = displayedMeasures.size(); k-- > 0;) {
        // Passes a temporary copy, because the list entry disappears inside HidePanel.
        HidePanel(MeasureRecordRef(displayedMeasures[k]));
    }
}

void Clipboard::ResetPanels() {
    HideAll();
    // Without this, the measuring would reuse the known heights at an unchanged width.
    measuredHeights.clear();
    SetContentSize();
}

PiecePaper& Clipboard::GetPanel() {
    if (!panelPool.empty()) {
        PiecePaper* card = panelPool.back();
        panelPool.pop_back();
        TweenModule& tweens = TweenModule::Of(GetEngine());
        // A card may be pooled while still moving, and a removed one comes back faded out and not
        // interactable. Both are undone before reuse.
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
    // Compares addresses, so two records with equal readings stay apart.
    const auto it =
        std::find_if(records.begin(), records.end(), [&](const MeasureRecordRef& r) { return r.get() == &record; });
    const int index = it == records.end() ? -1 : static_cast<int>(it - records.begin());
    lastIndex[&record] = index;
    return index;
}

// The card's centre, with half the spacing above it.
Vector3 Clipboard::PanelPosition(const MeasureRecord& record) const {
    const int i = IndexOf(record);
    if (i < 0 || i + 1 >= static_cast<int>(panelTops.size())) {
        return {xPosition, 0, 0};
    }
    const auto at = static_cast<size_t>(i);
    // Negative because the content extends downwards from its top. With slot bounds 10 and 115,
    // the centre is at -62.5.
    return {xPosition, -(panelTops[at] + panelTops[at + 1]) * 0.5f, 0};
}

PiecePaper* Clipboard::CardOf(const MeasureRecord& record) const {
    const auto it = displayedPanels.find(&record);
    return it == displayedPanels.end() ? nullptr : it->second;
}

void Clipboard::MoveDisplayedCards(bool animated) {
    TweenModule& tweens = TweenModule::Of(GetEngine());
    for (const MeasureRecordRef& record : displayedMeasures) {
        GameObject& card = displayedPanels[record.get()]->GetGameObject();
        // Ends an earlier move, so that it does not pull the card away from its new place.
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
    // From here on the card belongs to the animation: scrolling and HideAll no longer see it, and
    // it returns to the pool when the sequence completes.
    Forget(*record);
    removeSequence.Kill(true);
    const float d = removePanelDuration;
    TweenModule& tweens = TweenModule::Of(GetEngine());
    Sequence sequence = tweens.MakeSequence();
    if (UI::CanvasGroup* group = card->canvasGroup) {
        // Stops the fading card from taking further taps.
        group->Interactable = false;
        sequence.Append(tweens.To<float>([group] { return group->Alpha; },
                                         [group](const float& a) { group->Alpha = a; }, 0.0f, d, group));
        sequence.Join(tweens.LocalMoveX(card->GetGameObject(), -100.0f, d));
    } else {
        sequence.Append(tweens.LocalMoveX(card->GetGameObject(), -100.0f, d));
    }
    // With a duration of 0.2, the card leaves until 0.2 s, then the others move to their newly
    // measured places until 0.4 s. The content keeps its old height meanwhile.
    sequence.AppendCallback([this] {
        MeasurePanels();
        MoveDisplayedCards(true);
    });
    sequence.AppendInterval(d);
    sequence.AppendCallback([this] {
        // Shrinks the content and shows records that have entered the window, then sets each
        // displayed card at its exact place.
        SetContentSize();
        MoveDisplayedCards(false);
    });
    sequence.OnComplete([this, card] {
        card->GetGameObject().SetActive(false);
        panelPool.push_back(card);
    });
    removeSequence = sequence;
}
