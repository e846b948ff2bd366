/*
 * Passes on the arguments after the program's name, allowing for argc 0.
 */
#include "tool_main.h"

int main(int argc, char** argv) {
    return vokabix::RunToolReportingFailures({argv + (argc > 0 ? 1 : 0), argv + argc});
}
