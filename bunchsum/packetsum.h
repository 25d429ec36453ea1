#pragma once
// A wave packet built from fifteen cosine waves u_n(x) = a_n cos(k_n x) on
// −4π ≤ x ≤ 4π, wave numbers evenly spaced about 1 and amplitudes a Gaussian in
// the wave number. Where all waves are in phase, at x = 0, they add up to the sum
// of the amplitudes, about 8.09; elsewhere they cancel.
#include <array>
#include <string_view>

namespace bunchsum {

inline constexpr int waveCount = 15;                        // N
inline constexpr int LastPoint = 200;                       // grid points i = 0 … 200
using Curve = std::array<double, LastPoint + 1>;

double XOf(int i);            // x_i = i·4π/100 − 4π
double WaveAmp(int n);        // a_n = exp(−(((n − (N + 1)/2)·0.15)/0.7)²): a_8 = 1, a_1 = a_15 ≈ 0.105
double WaveNumber(int n);     // k_n = (n − (N + 1)/2)·0.15 + 1: −0.05, …, 1, …, 2.05
Curve WaveCurve(int n);       // u_n(x_i)

// The wave number the student typed, read and rounded; any text that is no wave's
// number (empty, 0, a long run of digits) gives a number outside 1 … 15.
long ChosenNo(std::string_view text);

// The running sum S(x_i) of the waves added so far in one run.
class WaveSum {
public:
    // Adds wave n unless it is already added or no wave has that number; says
    // whether it did, so the window can ring for a refused choice.
    bool Add(long n);
    bool IsAdded(long n) const;
    int addedCount() const { return addedCount_; }
    bool complete() const { return addedCount_ == waveCount; }
    const Curve& sumWave() const { return sumWave_; }

private:
    std::array<bool, waveCount + 1> waveUsed_{};   // indexed 1 … 15, slot 0 unused
    Curve sumWave_{};
    int addedCount_ = 0;
};

} // namespace bunchsum
