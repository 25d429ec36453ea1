#pragma once
// The graphical construction of the bound states in the ξ–η plane: the branches
// η = ξ tan ξ (even states) and η = −ξ cot ξ (odd states), and the circle
// ξ² + η² = V0 whose crossings with them are the states.
#include "trough/wellmodel.h"

#include <vector>

namespace trough {

struct XiEta {
    double xi = 0, eta = 0;
};

double EvenEta(double xi);   // ξ tan ξ
double OddEta(double xi);    // −ξ cot ξ

// R|cos ξ| − ξ for even states, R|sin ξ| − ξ for odd ones: zero where the circle of
// radius R crosses the branch, positive before and negative after the crossing
// in every interval (nπ/2, (n+1)π/2), and finite everywhere.
double fnF(double Radius, Parity parity, double xi);

struct Branch {
    Parity parity = Parity::Even;
    std::vector<XiEta> points;
};

// The branches as the diagram draws them: one for each interval start jπ/2 ≤ rmax,
// even and odd in turn. Each begins on the axis at (jπ/2, 0), runs in steps of π/256 and ends
// at the first point past ξ = rmax, or where it reaches η = rmax, cut there by
// linear interpolation so that no point lies above rmax.
std::vector<Branch> Branches(double rmax);

// The quarter circle from (0, R) to (R, 0) in 128 steps of π/256 of the angle.
std::vector<XiEta> QuarterCircle(double Radius);

} // namespace trough
