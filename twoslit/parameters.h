#pragma once
// The numbers of the parameter text beside the pictures, as printed before their units.
#include <string>

namespace twoslit {

struct ParameterNumbers {
    std::string distance;       // L in m, "##.00 "
    std::string slit;           // d in mm, "#0.00 "
    std::string waveLength;     // λ in μm, "0.###"
    std::string screenHeight;   // the screen's whole height 2Y in cm, "##.# "
};
ParameterNumbers ParameterText();

} // namespace twoslit
