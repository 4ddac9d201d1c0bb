// The game binary: the desktop player, and with --headless its own test driver.
#include <cstdlib>  // defines __GLIBC__ where it is glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/desktop/desktop.h"
#include "app/runner/cli.h"
#include "app/runner/user_data_dir.h"

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // Rasters and textures are large, short-lived blocks, some made on helper threads: kept in
    // glibc's per-thread heaps they would stay resident after they are freed (about 30 MB at peak).
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    return mk::run_cli(argc, argv, {mk::user_data_dir, mk::make_desktop_driver});
}
