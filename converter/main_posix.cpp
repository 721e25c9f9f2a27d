// The entry point of each command (ROMTONE_MAIN, declared in ROMTONE_MAIN_HEADER).
#include ROMTONE_MAIN_HEADER

int main(int argc, char** argv) { return ROMTONE_MAIN(argc, argv); }
