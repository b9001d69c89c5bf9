/*
 * Hands the configured url to the engine's application to open.
 */
#include "ui/UrlButton.h"

#include "platform/core/Engine.h"

void UrlButton::OpenLink() { GetEngine().GetApplication().OpenUrl(url); }
