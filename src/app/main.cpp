// The game binary: the desktop player, and with --headless its own test driver.
#include "app/desktop/desktop.h"
#include "app/runner/cli.h"

int main(int argc, char** argv) {
    return mk::run_cli(argc, argv, {mk::default_data_dir, mk::make_desktop_driver});
}
