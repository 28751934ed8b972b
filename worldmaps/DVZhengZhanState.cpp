/*
 * Defines the flag with its starting value, false.
 */
#include "worldmaps/DVZhengZhanState.h"

bool isZhengZhanInStack = false;
