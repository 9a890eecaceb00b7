#include "bench_disenos.h"

// Filled in once the common-emitter designer exists.
void registrarBancosDeDisenos() {}
