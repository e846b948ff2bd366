// Compiled by the build's layer tests alone: with the dictionaries' include root it
// compiles, with a lower layer's root the include must not be found.
#include "dictionaries/dictionary.h"
