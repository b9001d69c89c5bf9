/*
 * Passes the button's click on to the static layout switch.
 */
#include "display/SwitchLayoutButton.h"

#include "display/LayoutManager.h"

void SwitchLayoutButton::OnButtonClick() { LayoutManager::SwitchLayout(); }
