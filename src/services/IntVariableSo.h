/*
 * Fixes the shared, notifying value to int, 0 until first written.
 */
#pragma once

#include "services/VariableSo.h"

class IntVariableSo : public VariableSo<int> {};
