#pragma once

namespace bench {

/// Takes "--sync-ms N" (or "--sync-ms=N") out of the arguments. With it, every sync of the game's files is held for N
/// milliseconds from now on, as on a spinning disk, an SD card or a busy phone's flash. Returns N, or 0 without it.
int takeSlowDisk(int& argc, char** argv);

}  // namespace bench
