#pragma once
// Two travelling cosine waves and their sum, in pixels and seconds: wave
// numbers, the dispersion relation and the sampled curves of one frame.
#include <span>

namespace beatpair {

// The wave number (radians per pixel) of `wavelengths` whole waves across `width` pixels.
double WaveNumber(int wavelengths, int width);

// The angular frequency (radians per second) of wave number k, scaled so that k1
// has 1 rad/s: k² / k1² with dispersion, k / k1 without.
double DispersionRelation(double k, double k1, bool dispersive);

// One wave as drawn: pixel row axisY + amp × cos(k x − omega t), growing downwards.
struct Wave {
    double axisY = 0, amp = 0, k = 0, omega = 0;
    double row(double x, double t) const;
};

// The rows of `wave` at time t for the columns 0 .. rows.size() − 1.
void SampleWave(const Wave& wave, double t, std::span<double> rows);

// Speeds in pixels per second.
double PhaseSpeed(double k, double omega);
// The envelope of the sum of the two waves moves at Δω / Δk.
double EnvelopeSpeed(const Wave& a, const Wave& b);

} // namespace beatpair
