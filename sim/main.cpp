// dorva-sim: the core run headless as the shell would run it, against the
// embedded fake game server (or --server URL). Runs one screen of the screen
// table (--screen NAME, default home), prints its transcript and writes its
// picture dorva-sim-NAME.png beside --out. --screen all runs every screen in a
// child process of its own and writes the sheet of all of them;
// --list-screens prints the names.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "sim/Sheet.h"
#include "sim/SimScreen.h"
#include "sim/Transcript.h"

extern char** environ;

namespace {

constexpr int kUsageError = 2;

const char* outcomeText(sim::StepOutcome outcome) {
  switch (outcome) {
    case sim::StepOutcome::Done:
      return "done";
    case sim::StepOutcome::NotAvailable:
      return "not available yet";
    case sim::StepOutcome::Failed:
      return "FAILED";
  }
  return "";
}

void printUsage() {
  std::cerr << "usage: dorva-sim [--screen NAME|all] [--list-screens] [--out PATH] [--server URL] "
               "[--resources PATH]\n";
}

std::string screenNames() {
  std::string names;
  for (const sim::SimScreen& screen : sim::simScreens()) names += (names.empty() ? "" : ", ") + std::string(screen.name);
  return names;
}

// The steps of one screen, in order, until one fails; then what the shell
// and the server saw. 0, or 1 when a step failed.
int runScreen(const sim::SimScreen& screen, const sim::SimOptions& options) {
  sim::SimContext context(options);
  std::cout << "dorva-sim --screen " << screen.name << ": " << screen.description << "\n";
  std::vector<sim::SimStep> steps = sim::startSteps();
  steps.insert(steps.end(), screen.preparation.begin(), screen.preparation.end());
  steps.insert(steps.end(), sim::homeSteps().begin(), sim::homeSteps().end());
  steps.insert(steps.end(), screen.steps.begin(), screen.steps.end());
  steps.push_back(sim::screenshotStep());

  bool failed = false;
  for (const sim::SimStep& step : steps) {
    const sim::StepResult result = step.run(context);
    std::cout << "[" << step.name << "] " << outcomeText(result.outcome) << ": " << result.detail << "\n";
    if (result.outcome == sim::StepOutcome::Failed) {
      failed = true;
      break;
    }
  }
  if (context.env != nullptr) sim::printShellCalls(std::cout);
  sim::printServerRequests(context, std::cout);
  std::cout.flush();
  return failed ? 1 : 0;
}

// This program again for one screen, with the same options; its exit code.
int runChild(const std::string& name, const std::vector<std::string>& passedOn) {
  std::vector<std::string> texts = {"dorva-sim", "--screen", name};
  texts.insert(texts.end(), passedOn.begin(), passedOn.end());
  std::vector<char*> argv;
  for (std::string& text : texts) argv.push_back(text.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  if (waitpid(child, &status, 0) != child) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Every screen in a fresh process, then the sheet. 0 when every screen ran.
int runAll(const sim::SimOptions& options, const std::vector<std::string>& passedOn) {
  std::vector<std::string> names;
  int failures = 0;
  for (const sim::SimScreen& screen : sim::simScreens()) {
    std::cout << "=== screen " << screen.name << "\n";
    std::cout.flush();
    const int code = runChild(screen.name, passedOn);
    std::cout << "=== screen " << screen.name << ": " << (code == 0 ? "done" : "FAILED, exit " + std::to_string(code))
              << "\n";
    if (code != 0) ++failures;
    names.push_back(screen.name);
  }
  std::string sheetPath;
  std::string error;
  if (!sim::writeSheet(names, options.outPath, sheetPath, error)) {
    std::cout << "sheet: FAILED: " << error << "\n";
    return 1;
  }
  std::cout << "sheet: " << names.size() << " screens written to " << sheetPath << "\n";
  if (failures > 0) std::cout << failures << " screen(s) FAILED\n";
  return failures > 0 ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  // options; all but --screen are passed on to the children of --screen all
  sim::SimOptions options;
  std::vector<std::string> passedOn;
  bool listScreens = false;
  for (int i = 1; i < argc; ++i) {
    const bool hasValue = i + 1 < argc;
    if (std::strcmp(argv[i], "--list-screens") == 0) {
      listScreens = true;
      continue;
    }
    if (!hasValue) {
      printUsage();
      return kUsageError;
    }
    if (std::strcmp(argv[i], "--screen") == 0) {
      options.screen = argv[++i];
      continue;
    }
    if (std::strcmp(argv[i], "--out") == 0) {
      options.outPath = argv[i + 1];
    } else if (std::strcmp(argv[i], "--server") == 0) {
      options.serverUrl = argv[i + 1];
    } else if (std::strcmp(argv[i], "--resources") == 0) {
      options.resourcePath = argv[i + 1];
    } else {
      printUsage();
      return kUsageError;
    }
    passedOn.insert(passedOn.end(), {argv[i], argv[i + 1]});
    ++i;
  }

  if (listScreens) {
    for (const sim::SimScreen& screen : sim::simScreens()) std::cout << screen.name << "\n";
    return 0;
  }
  if (options.screen == "all") return runAll(options, passedOn);
  const sim::SimScreen* screen = sim::findScreen(options.screen);
  if (!screen) {
    std::cerr << "dorva-sim: unknown screen \"" << options.screen << "\"; the screens are: " << screenNames()
              << " (or all)\n";
    return kUsageError;
  }
  return runScreen(*screen, options);
}
