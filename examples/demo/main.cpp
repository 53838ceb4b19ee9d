// The demo host: builds a workspace on the desktop and writes what it looks like.
#include "HostDemo.h"

int main() { return kivdemo::RunHostDemo("workspace.png"); }
