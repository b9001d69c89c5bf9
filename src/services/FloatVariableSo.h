/*
 * Fixes the shared, notifying value to float, 0 until first written.
 */
#pragma once

#include "services/VariableSo.h"

class FloatVariableSo : public VariableSo<float> {};
