/*
 * Hands arguments and standard streams to app::gnarlMain and returns its result.
 */
#include <iostream>

#include "app/cli.hpp"

int main(int argc, char** argv) { return app::gnarlMain(argc, argv, std::cin, std::cout, std::cerr); }
