// Entry of lisdor: builds the application, runs it, ends with its exit status.
#include "app/program.h"

int main(int argc, char** argv) {
  return lisdor::RunProgram(argc, argv);
}
