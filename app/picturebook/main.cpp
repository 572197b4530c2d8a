/*
 * Answers --help, --version and bad options itself, the last with exit code 2, and otherwise hands
 * the options to RunPicturebook, whose result ends the process.
 */
#include <iostream>

#include "app/picturebook/picturebook_app.h"
#include "engine/platform/resident_heap.h"
#include "engine/platform/resident_image.h"

int main(int argc, char** argv) {
  pb::KeepHeapResident();
  pb::KeepImageResident();
  std::string error;
  auto options = pb::app::ParseOptions(argc, argv, error);
  if (!options) {
    std::cerr << "picturebook: " << error << "\n" << pb::app::kUsage;
    return 2;
  }
  if (options->help) {
    std::cout << pb::app::kUsage;
    return 0;
  }
  if (options->version) {
    std::cout << "picturebook " PB_VERSION "\n";
    return 0;
  }
  return pb::app::RunPicturebook(*options);
}
