#pragma once
// A fresh spike program for each window test, with the scattering programs' shared
// fixture and the student's moves.
#include "spike/spikewindow.h"
#include "tests/support/scatterrun.h"

namespace spiketest {

using SpikeRun = qmtest::ScatterRun<spike::MainWindow>;
using qmtest::Answer;
using qmtest::Comment;
using qmtest::Dialog;
using qmtest::DialogShown;
using qmtest::PressInDialog;
using qmtest::RateAfter;
using qmtest::Reflection;
using qmtest::Texts;
using qmtest::Transmission;

// Seeds the random numbers so that the next draw offers a comment or not.
inline void SeedNextDrawAbove(bool above) { qmtest::SeedNextDrawAbove(above, 0.33); }

} // namespace spiketest
