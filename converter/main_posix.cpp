#include "convert.h"

int main(int argc, char** argv) { return romtone_main(argc, argv); }
