#pragma once
// The program-wide state that the shared routines and dialogs read and leave
// results in; one copy a program, filled by InitDisplay.
#include "common/math/colors.h"

#include <QString>

namespace qm {

inline double PI = 3.141592653589793;
inline double LN10 = 2.302585092994046;

inline long ScreenWidthPx = 0, ScreenHeightPx = 0;
inline long ScreenWidthTw = 0, ScreenHeightTw = 0;

inline Color FormBackColor = 0xF0F0F0;
inline Color ShadeColor = 0xDCDCDC;
inline long BookmanFlag = -1;

// Sub- and superscript geometry, fractions of TextHeight("A").
inline float SupRaise = 0.25f, SupScale = 0.75f, SubDrop = 0.3f, SubScale = 0.85f, ExpDrop = 0.35f;

inline long SlowDraw = 1;    // 1: drawings are paced; 0: full speed
inline long FirstTime = 1;   // 1: a one-time action of the program is still due

// Dialog results and switches.
inline long LastKey = 0;     // 13 accepted, 27 cancelled, or the key last seen
inline QString EnteredText;
inline long AllowComma = 0, AllowPoint = 0, AllowMinus = 0;
inline float NumMin = 0, NumMax = 0, NumStep = 0;
inline long Parity = 0;      // 0 even, 1 odd

} // namespace qm
