// The one way the screens change what a label shows. A text label draws its
// text again through the shell on every setString, even an unchanged one;
// a label whose text is already the new one is left alone, so a refresh
// that changes nothing costs no drawing.
//
// Rendering thread only.
#pragma once

#include <string>

// For text labels and digit-atlas labels alike; a null label is ignored.
template <class Label>
void setLabelText(Label* label, const std::string& text) {
  if (label && label->getString() != text) label->setString(text);
}
