/*
 * Hands initialisation straight to the engine sprite and adds nothing.
 */
#include "cities/DVMainCityBuildingSprite.h"

bool DVMainCityBuildingSprite::init() { return engine::Sprite::init(); }
