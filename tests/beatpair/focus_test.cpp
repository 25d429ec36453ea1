// When 続ける is disabled with the sum, the keyboard focus must not fall to 終了:
// a student who goes on pressing Space would end the program unawares.
#include "tests/beatpair/beatpair_fixture.h"

#include "tests/support/driver.h"

namespace {

TEST_F(Beatpair, spaceAfterTheLastPhaseEndsNothing)
{
    bool spacePressedOnTheSum = false;
    qmtest::Script s;
    s.then([this] {
         win->btnCont->setFocus();
         qmtest::Key(win.get(), Qt::Key_Space);
     })
        .when(InState(1), [this] { qmtest::Key(win.get(), Qt::Key_Space); })
        .when(InState(2), [this] { qmtest::Key(win.get(), Qt::Key_Space); })
        .when([this] { return win->RunState == 3 && !win->btnCont->isEnabled(); }, [this, &spacePressedOnTheSum] {
            EXPECT_FALSE(win->btnEnd->hasFocus());
            for (int i = 0; i < 3; ++i)
                qmtest::Key(win.get(), Qt::Key_Space);
            spacePressedOnTheSum = true;
        })
        .when(SimulatedLater(0.5), [this] {
            EXPECT_FALSE(qm::Ended());
            EXPECT_TRUE(win->isVisible());
            EXPECT_EQ(win->RunState, 3);
        });
    Play(s);
    EXPECT_TRUE(spacePressedOnTheSum);
}

} // namespace
