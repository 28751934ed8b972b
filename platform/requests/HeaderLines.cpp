/*
 * Splits a text at each ";" in one scan from left to right, dropping empty pieces and trimming
 * nothing.
 */
#include "platform/requests/HeaderLines.h"

namespace dorva_requests {

std::vector<std::string> headerPieces(const std::string& text) {
  std::vector<std::string> pieces;
  size_t start = 0;
  // With "a;;b" the starts are 0, 2 and 3, giving "a" and "b"; start then becomes 5, past the size
  // of 4, and the loop ends.
  while (start <= text.size()) {
    size_t end = text.find(';', start);
    if (end == std::string::npos) end = text.size();
    if (end > start) pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

}  // namespace dorva_requests
