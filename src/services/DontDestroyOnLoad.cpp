/*
 * Asks the engine at Awake to keep its object across scene loads.
 */
#include "services/DontDestroyOnLoad.h"

#include "platform/core/Engine.h"

namespace Tovan::Utilities {

void DontDestroyOnLoad::Awake() { GetEngine().KeepOnSceneLoad(GetGameObject()); }

} // namespace Tovan::Utilities
