/*
 * Compares ids from the global records to tell whose city is on screen.
 */
#include "cities/DVCityViewer.h"

#include "model/ModelGlobals.h"

bool isOwnCityShown() { return currentUser == userInfo.user().id(); }

int shownCityLordId() { return person.maincity().lordid(); }

bool isLordOfShownCity() { return shownCityLordId() == userInfo.user().id(); }
