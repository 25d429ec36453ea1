#pragma once
// Single photons arriving on the screen: where each lands, where its dot goes in
// the screen picture, and how the arrivals are paced.
#include <functional>

namespace twoslit {

// Uniform random numbers in [0, 1); the program passes its own generator, tests a seeded one.
using UniformSource = std::function<double()>;

// The height of one photon, distributed as Intensity(y, SlitCount) on −Y ≤ y < Y:
// a candidate (2u − 1)Y is kept when a second number falls below its intensity.
double SampleY(int SlitCount, const UniformSource& Rnd);

// A dot's pixel in a picture of W × H pixels: column from a uniform number u, row
// from the height, −Y on the top row. Always inside 0 … W − 1, 0 … H − 1.
struct Dot {
    long x = 0, y = 0;
};
Dot PlaceDot(double y, double u, long W, long H);

// τ = 1/(0.05N + 100): a run of 100 photons takes about 1 s, 10000 about 17 s.
double SecondsPerPhoton(long PhotonCount);

} // namespace twoslit
