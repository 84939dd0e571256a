/*
 * Hands the process arguments to BarrageApp and returns its exit code.
 */
#include "app/BarrageApp.h"

int main(int argc, char** argv) { return BarrageApp::Main(argc, argv); }
