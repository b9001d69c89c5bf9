#pragma once

#include "platform/core/CallbackList.h"
#include "platform/core/Component.h"
#include "platform/i18n/LocalizedString.h"
#include "platform/math/Vector.h"

#include <string>
#include <vector>

namespace Platform {
class Animation;
}
namespace Platform::UI {
class Button;
class Slider;
class TextBase;
} // namespace Platform::UI

// The procedure's one control: a button whose press hides it, shows a measuring display with a
// progress bar and averages the raw angles over four seconds, one sample a frame; the mean
// goes to the subscribers and the button comes back with its next caption unless the
// procedure has ended.
class TutorialButton : public Platform::Component {
public:
    // The subscribers' callback: the mean raw vertical and horizontal angles, degrees.
    using Container = Platform::Vector2;

    // Scene configuration.
    Platform::UI::Button* button = nullptr;
    Platform::Animation* buttonAnim = nullptr;
    Platform::Animation* bufforAnim = nullptr;
    Platform::UI::Slider* label = nullptr;
    Platform::UI::TextBase* buttonText = nullptr;
    Platform::LocalizedString localizedStart;
    Platform::LocalizedString localizedNext;

    // Set after the last measurement; the button face is not shown again until Init.
    bool isEnd = false;
    Platform::CallbackList<Container> OnCalculated;

    void Init();
    void buttonPressed();
    void showButton(const std::string& t);
    void hideButton();
    void showBuffor();
    void hideBuffor();
    void setLabel(float r);
    void setActive(bool a);
    void TriggerOnCalculated(Platform::Vector2 angles);

    // The mean raw gravity vector of the latest measurement, over the same frames as the
    // angles; the procedure refines its corrections from it.
    const Platform::Vector3& MeanVector() const { return meanVector; }
    bool IsButtonOn() const { return isButtonOn; }
    bool IsBufforing() const { return isBufforing; }

protected:
    void Update() override;

private:
    static constexpr float calcTime = 4.0f;
    static constexpr float hideTime = 0.2f;
    static constexpr const char* showButtonAnim = "ShowButton";
    static constexpr const char* hideButtonAnim = "HideButton";
    static constexpr const char* showBufforAnim = "ShowBuffor";
    static constexpr const char* hideBufforAnim = "HideBuffor";

    Platform::Routine showButtonCoro(std::string t);
    Platform::Routine showBufforCoro();
    std::string Resolve(const Platform::LocalizedString& text) const;
    void finishMeasurement();

    bool isButtonOn = false;
    bool isBufforOn = false;
    bool isBufforing = false;
    float buf = 0.0f;
    std::vector<Platform::Vector2> anglesStock;
    Platform::Vector3 vectorSum;
    Platform::Vector3 meanVector;
};
