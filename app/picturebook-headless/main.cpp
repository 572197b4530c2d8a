/*
 * Runs scenarios from the command line and writes the events to a stream. Options that only ask
 * for text are answered first; then the event stream is chosen, the content registered and the
 * Runner given its streams, and its result is the exit code. Registration has to come before the
 * scene list, which is read from the registry.
 */
#include <fstream>
#include <iostream>

#include "app/install_layout.h"
#include "app/runner/runner.h"
#include "content/register_content.h"
#include "engine/core/scene_registry.h"
#include "engine/platform/resident_heap.h"
#include "engine/platform/resident_image.h"

int main(int argc, char** argv) {
  pb::KeepHeapResident();
  pb::KeepImageResident();
  std::string error;
  auto options = pb::runner::ParseOptions(argc, argv, error);
  if (!options) {
    std::cerr << error << "\n" << pb::runner::kUsage;
    return pb::runner::kBadUsage;
  }
  if (options->help) {
    std::cout << pb::runner::kUsage;
    return 0;
  }
  if (options->version) {
    std::cout << "picturebook-headless " PB_VERSION "\n";
    return 0;
  }
  if (options->scenarioDir.empty()) options->scenarioDir = pb::app::ScenarioDirectory(PB_SCENARIO_DIR);
  std::ofstream file;
  std::ostream* events = &std::cout;
  // With the events in a file the terminal gets the story to read.
  std::ostream* transcript = nullptr;
  // Without an events file the events themselves go to standard output, so transcript stays null
  // and the two never mix there.
  if (!options->eventsFile.empty()) {
    transcript = &std::cout;
    file.open(options->eventsFile);
    if (!file) {
      std::cerr << "cannot write " << options->eventsFile << "\n";
      return pb::runner::kBadUsage;
    }
    events = &file;
  }
  pb::RegisterContent();
  if (options->listScenes) {
    for (const std::string& scene : pb::SceneRegistry::SceneNames()) std::cout << scene << "\n";
    return 0;
  }
  pb::Log::SetEcho(false);
  pb::runner::Runner runner(events, std::cerr, transcript);
  runner.ForgetConsumedEvents();
  pb::Platform::Get().resources->SetContentRoot(pb::app::ContentRoot());
  return runner.Run(*options);
}
