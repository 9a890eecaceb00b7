#pragma once
// Registers the design benchmarks (typing a whole design, saving and
// reopening it) with Google Benchmark.
void registrarBancosDeDisenos();
