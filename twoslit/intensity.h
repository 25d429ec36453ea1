#pragma once
// Light of one wavelength through one, two or three slits onto a screen, in SI
// units (metres): the relative intensity at the height y on the screen, 1 at the
// brightest point of the far-field pattern.
namespace twoslit {

inline constexpr double SlitScreenDist = 5.0;    // L
inline constexpr double WaveLength = 6.33e-7;    // λ, the He-Ne laser
// d: the width of the single slit, and the spacing of neighbouring slits.
inline constexpr double SlitSize = 0.0005;
// Y: the screen shows −Y ≤ y ≤ Y, two fringe spacings λL/d on each side.
inline constexpr double HalfHeight = 6.33e-6 / 0.0005;

// Fraunhofer diffraction (sin φ / φ)² with φ = πyd/(λL); 1 at y = 0.
double SingleSlitIntensity(double y);
// Two slits at ±d/2: cos² of π times the exact path difference over λ.
double DoubleSlitIntensity(double y);
// Three slits at −d, 0, d with the exact path differences; the middle slit lags by
// about d²/(2L), so the maxima stay a little below 1 and the zeros above 0.
double TripleSlitIntensity(double y);

// One of the three above by the number of slits; below 1 counts as one, above 3 as three.
double Intensity(double y, int SlitCount);

} // namespace twoslit
