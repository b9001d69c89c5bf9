#pragma once

#include "platform/math/Vector.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/UIBehaviour.h"
#include "records/MeasureRecord.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Platform {
class GameObject;
}
namespace Platform::UI {
class ScrollRect;
}

class PiecePaper;

// The list of every record as cards, newest first, each as tall as its record needs. The content
// is as tall as all cards together, but only the records in a window around the visible part have a card; cards that
// leave the window go to a pool and come back for records that enter it. A removed record's
// card fades and slides out, and the cards below it move up.
class Clipboard : public Platform::UI::UIBehaviour {
public:
    // Scene configuration. panelTemplate makes a new card under the content it is given, of
    // panelTemplateHeight; the content's pivot and anchors are at its top left. Where set,
    // panelHeightOf gives a record's card its own height for the content's width.
    std::function<PiecePaper&(Platform::GameObject& content)> panelTemplate;
    float panelTemplateHeight = 0.0f;
    std::function<float(const MeasureRecord& record, float contentWidth)> panelHeightOf;
    float spacing = 0.0f;
    float topPadding = 0.0f;
    float bottomPadding = 0.0f;
    Platform::UI::ScrollRect* scrollRect = nullptr;
    float removePanelDuration = 0.2f;

    void SetContentSize();
    void UpdateScroll(Platform::Vector2 position);
    void ShowPanel(const MeasureRecordRef& record);
    void HidePanel(const MeasureRecordRef& record);
    void HideAll();
    // Every card again, each measured anew.
    void ResetPanels();
    PiecePaper& GetPanel();
    Platform::Vector3 PanelPosition(const MeasureRecord& record) const;
    void RemovePanelAnimated(const MeasureRecordRef& record);

    // The card showing record now, or null.
    PiecePaper* CardOf(const MeasureRecord& record) const;
    // The records that have a card, in the order their cards were shown.
    const std::vector<MeasureRecordRef>& DisplayedMeasures() const { return displayedMeasures; }
    // How many cards exist, active or pooled.
    int CardCount() const { return cardCount; }

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnRectTransformDimensionsChange() override;

private:
    // The record's index in the store's list, or -1.
    int IndexOf(const MeasureRecord& record) const;
    void Forget(const MeasureRecord& record);
    void MoveDisplayedCards(bool animated);
    // Where each record's card starts from the content's top, and where the last one ends.
    void MeasurePanels();
    float PanelHeight(const MeasureRecord& record) const;
    // The first record whose card ends below distance from the content's top.
    int PanelAt(float distance) const;

    std::vector<PiecePaper*> panelPool;
    std::unordered_map<const MeasureRecord*, PiecePaper*> displayedPanels;
    std::vector<MeasureRecordRef> displayedMeasures;
    // Where each displayed record last stood in the list: checked first, so that finding a
    // displayed record's index seldom walks the list.
    mutable std::unordered_map<const MeasureRecord*, int> lastIndex;
    std::vector<float> panelTops; // one per record, then the end of the last card's spacing
    std::unordered_map<MeasureRecordRef, float> measuredHeights; // for measuredWidth
    float measuredWidth = -1.0f;
    float topDistance = 0.0f;
    float xPosition = 0.0f;
    Platform::Vector2 contentSize;
    float viewportHeight = 0.0f;
    Platform::Sequence removeSequence;
    int cardCount = 0;
};
