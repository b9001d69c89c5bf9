/*
 * Delays the start of the forces and keeps the bubble's place while the board moves. Awake only
 * schedules Activate, which lets the derived class prepare, sets active and then subscribes to the
 * board. After that, each board move saves the local position first and restores it at the end.
 */
#include "display/Bubble.h"

#include "display/BoardSetter.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/tween/TweenModule.h"

using namespace Platform;

void Bubble::Awake() {
    body = GetGameObject().GetComponent<Rigidbody2D>();
    // Forces start half a second after creation, once the averaged readings have settled.
    TweenModule::Of(GetEngine())
        .DelayedCall(
            0.5f, [this] { Activate(); }, TimeMode::Real, this);
}

void Bubble::Activate() {
    OnActivate();
    active = true;
    if (BoardSetter::Instance) {
        BoardSetter::Instance->OnAfterChangePosition.Add({this, 0}, [this] { AfterChangePosition(); });
        BoardSetter::Instance->OnBeforeChangePosition.Add({this, 1}, [this] { BeforeChangePosition(); });
    }
}

// The object needs a parent, whose world position is the rest point that Offset measures from.
void Bubble::FollowParent() { startPos = GetGameObject().Parent()->Position().XY(); }

void Bubble::BeforeChangePosition() { localPosition = GetGameObject().LocalPosition().XY(); }

void Bubble::AfterChangePosition() {
    GetGameObject().SetLocalPosition({localPosition.x, localPosition.y, 0});
    // The vial may have moved with the board, so the old rest point would give a false offset.
    FollowParent();
}

Vector2 Bubble::Offset() const { return GetGameObject().Position().XY() - startPos; }

void Bubble::ResetToCentre() {
    GetGameObject().SetLocalPosition({0, 0, 0});
    FollowParent();
    if (body && !IsFinite(body->Velocity())) {
        body->SetVelocity({0, 0}); // otherwise the next step throws it out again
    }
}
