#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector.h"

#include <array>
#include <string>

namespace Platform {
class Animation;
}

// The phone figure of the calibration screen: arrows and a looping turn that show how to move
// the phone, and the four edge highlights, either one chosen edge or all blinking in turn.
class TutorialAnimationsControler : public Platform::Component {
public:
    // Scene configuration. Edges by orientation index: top, right, bottom, left.
    Platform::Animation* phoneAnim = nullptr;
    Platform::Animation* arrowAnim = nullptr;
    std::array<Platform::Animation*, 4> fadesAnim{};
    Platform::GameObject* phone = nullptr;
    // Euler angles of the arrows for the orientation indices 0 to 4.
    std::array<Platform::Vector3, 5> angleArrows{};
    Platform::GameObject* arrows = nullptr;

    void Init();
    void show(int i);
    void hide();
    void chooseFade(int f);
    void blinkRout();
    void hideChoosenFade();

    bool IsBlinking() const { return isBlinking; }
    bool IsChoosen() const { return isChoosen; }
    int ChoosenFade() const { return choosenFade; }
    // Whether the turn loops (and has not been asked to stop).
    bool IsTurning() const { return wantAnim; }

protected:
    void Start() override;
    void Update() override;

private:
    static constexpr float appearTime = 0.4f;
    static constexpr float blinkTime = 0.4f;
    static constexpr const char* hideFade = "HideFade";
    static constexpr const char* showFade = "ShowFade";
    static constexpr const char* blinkFade = "BlinkFade";
    static constexpr const char* showArrows = "ShowArrows";
    static constexpr const char* hideArrows = "HideArrows";
    static constexpr const char* rotateArrows = "ArrowRotate";
    static constexpr std::array<const char*, 5> phoneAnimNames{"PhoneRotatePU", "PhoneRotateHR", "PhoneRotatePD",
                                                               "PhoneRotateHL", "PhoneRotate"};

    Platform::Routine blinkNext();
    Platform::Routine delayBlink();
    void playFade(int edge, const char* clip);
    void playTurn();
    bool arrowsPlaying() const;

    Platform::Vector3 startPhoneRotation;
    float buf = 0.0f;
    bool isAnim = false;
    bool wantAnim = false;
    bool wantStop = false;
    int waitingAnim = 0;
    int choosenFade = 0;
    bool isChoosen = false;
    int curFade = 0;
    bool isBlinking = false;
};
