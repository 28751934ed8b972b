// The sheet of a --screen all run: every screen's picture side by side,
// scaled down, with its name under it (drawn by the shell's text renderer,
// as the core's texts are), written as dorva-sim-sheet.png.
#pragma once

#include <string>
#include <vector>

namespace sim {

// Reads dorva-sim-NAME.png beside outPath for each name (a missing picture
// leaves its cell empty, still named) and writes the sheet beside it. Needs
// the JVM with the shell for the names. False, with the reason, when the
// sheet cannot be written.
bool writeSheet(const std::vector<std::string>& names, const std::string& outPath, std::string& sheetPath,
                std::string& error);

}  // namespace sim
