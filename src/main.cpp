// The game in a window.
#include "app/game_app.h"

int main(int argc, char** argv) { return bladefin::RunWindowed(argc, argv); }
