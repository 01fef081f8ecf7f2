// Test helper, a second process for the install lock: takes the lock in
// FOLDER, writes MARKER, holds the lock for MILLISECONDS, writes
// MARKER.released and lets go.
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "files/FlockFileLock.h"
#include "models/ModelDownloadLock.h"

int main(int argc, char** argv) {
  if (argc != 4) return 64;
  const std::string marker = argv[3];
  const zandurex::ModelDownloadLock lock(argv[1], zandurex::FlockFileLock::open);
  lock.whileLocked({}, [&] {
    std::ofstream(marker) << "locked";
    std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(argv[2])));
    std::ofstream(marker + ".released") << "released";
  });
  return 0;
}
