// The game headless only: the same runner as `makeup_kitchen --headless`, without SDL, so a
// scripted run loads none of SDL's libraries. `./play --headless` runs this one.
#include "app/runner/cli.h"
#include "app/runner/user_data_dir.h"

int main(int argc, char** argv) { return mk::run_cli(argc, argv, {mk::user_data_dir, {}}); }
