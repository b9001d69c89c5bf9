#pragma once

#include "platform/assets/AsyncOperation.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace Kalvimo::Scripts::Launcher {

// The launcher scene's one component: waits until the localization service has initialised,
// then loads the main scene (key 1) in place of every loaded scene. When the service fails to
// initialise, or there is none, the app starts all the same with a log line: texts then come
// from the default language, or show as their entry names.
class AppLauncher : public Platform::Component {
public:
    static constexpr int MainSceneKey = 1;

protected:
    void Start() override;

private:
    Platform::Routine Launch();

    Platform::AsyncOperation initialization;
};

} // namespace Kalvimo::Scripts::Launcher
