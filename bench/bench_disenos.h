#pragma once
// Registers the design benchmarks (typing a whole design, saving and
// reopening it, keys typed under a balloon with no free place) with Google
// Benchmark.
void registrarBancosDeDisenos();
