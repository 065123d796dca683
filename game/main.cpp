/*
 * Hands over to the engine's runner with MainScene and returns its result.
 */
#include "engine/app/Runner.h"

int main(int argc, char** argv) { return engine::Runner::Run(argc, argv, "MainScene"); }
