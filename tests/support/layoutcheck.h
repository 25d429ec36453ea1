#pragma once
// Checks that what a screen shows can be read: no printed run leaves its picture
// and no two runs lie on each other; no label's text runs off its window or into
// another control; no caption is cut off by its own control. Each returns a
// description of every problem, empty when the layout is sound, so a failure
// names the texts concerned.
#include "common/surface.h"

#include <QStringList>

class QWidget;

namespace qmtest {

struct RunRules {
    // Pixels of ink that may stick out or touch before it counts.
    int tolerance = 1;
};

// The runs printed on the surface since it was last cleared. A run printed again
// at its own place (a number recoloured or counted on), the marks that signs are
// built from (a bar over h, a dot, a prime, a fraction line: runs without a
// letter or digit), and a smaller run set against the letter before it (a
// subscript, an exponent, the 0 of V0) are not counted as overlaps.
QStringList RunProblems(const qm::Surface& s, const RunRules& rules = {});

// The visible labels of the window: each one's text inside the window, and clear
// of every other visible label, picture and control of the window.
QStringList LabelProblems(const QWidget& window, int tolerance = 1);

// The visible labels of the window whose text is wider than the label, which
// cuts it off; and the visible buttons of the window whose captions do not fit them.
QStringList ClippedLabels(const QWidget& window, int tolerance = 1);
QStringList ButtonProblems(const QWidget& window);

// Whether a text a student reads is (partly) Japanese: kana, kanji, Japanese
// punctuation or full-width letters and digits. The ideographic blank, the book
// brackets 《 》 and the full-width signs that formulas are set with
// (＝ ＋ － （ ） ＜ ＞) are not.
bool ReadsAsJapanese(const QString& text);

// The runs of the surface, and the visible labels and buttons of the window, that
// read as Japanese, each named with where it is.
QStringList JapaneseTexts(const qm::Surface& s);
QStringList JapaneseTexts(const QWidget& window);

// The visible controls of the window whose caption is cut off by the control
// itself: a label of fixed size narrower or lower than its text, a button whose
// caption's ink is wider than the button, an option button's wider than the
// room beside its indicator.
QStringList CaptionProblems(const QWidget& window, int tolerance = 1);

// The runs printed on a window's own surface that lie under one of its visible
// controls, where the control hides them.
QStringList PrintedUnderControls(const qm::Surface& s, const QWidget& window, int tolerance = 1);

} // namespace qmtest
