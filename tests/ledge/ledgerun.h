#pragma once
// A fresh ledge program for each window test, with the scattering programs' shared
// fixture and the student's moves.
#include "ledge/stepwindow.h"
#include "tests/support/scatterrun.h"

namespace ledgetest {

using LedgeRun = qmtest::ScatterRun<ledge::MainWindow>;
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
inline void SeedNextDrawAbove(bool above) { qmtest::SeedNextDrawAbove(above, 0.1); }

} // namespace ledgetest
