// dorva-sim: the core run headless as the shell would run it, against the
// embedded fake game server (or --server URL). Prints a transcript and writes a
// screenshot of the last frame to --out.
#include <cstring>
#include <iostream>

#include "sim/SimStep.h"
#include "sim/Transcript.h"

namespace {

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

}  // namespace

int main(int argc, char** argv) {
  // options
  sim::SimOptions options;
  for (int i = 1; i < argc; ++i) {
    const bool hasValue = i + 1 < argc;
    if (std::strcmp(argv[i], "--out") == 0 && hasValue) {
      options.outPath = argv[++i];
    } else if (std::strcmp(argv[i], "--server") == 0 && hasValue) {
      options.serverUrl = argv[++i];
    } else if (std::strcmp(argv[i], "--resources") == 0 && hasValue) {
      options.resourcePath = argv[++i];
    } else {
      std::cerr << "usage: dorva-sim [--out PATH] [--server URL] [--resources PATH]\n";
      return 2;
    }
  }

  // the steps, in order, until one fails
  sim::SimContext context(options);
  bool failed = false;
  std::cout << "dorva-sim\n";
  for (const sim::SimStep& step : sim::simSteps()) {
    const sim::StepResult result = step.run(context);
    std::cout << "[" << step.name << "] " << outcomeText(result.outcome) << ": " << result.detail << "\n";
    if (result.outcome == sim::StepOutcome::Failed) {
      failed = true;
      break;
    }
  }

  // what the shell and the server saw
  if (context.env != nullptr) sim::printShellCalls(std::cout);
  sim::printServerRequests(context, std::cout);
  std::cout.flush();
  return failed ? 1 : 0;
}
