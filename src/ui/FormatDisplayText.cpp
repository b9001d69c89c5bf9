/*
 * Gives the base class the format-change event and, as text, the description of the current
 * display format.
 */
#include "ui/FormatDisplayText.h"

#include "sensing/Format.h"
#include "sensing/LevelManager.h"

FormatDisplayText::FormatDisplayText() : SettingText(LevelManager::OnFormatChange) {}

std::string FormatDisplayText::Text() const { return Format::FormatToDescription(LevelManager::DisplayFormat()); }
