#pragma once
// Entry points of the two programs around the game library.
namespace bladefin {

int RunWindowed(int argc, char** argv);

}  // namespace bladefin
