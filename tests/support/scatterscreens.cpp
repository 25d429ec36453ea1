#include "tests/support/scatterscreens.h"

#include "common/controls.h"
#include "common/form.h"
#include "tests/support/layoutcheck.h"

#include <vector>

namespace qmtest {

namespace {

// The surfaces a student sees in the window: its own, under the controls, and
// those of its visible pictures.
std::vector<const qm::Surface*> VisibleSurfaces(const QWidget& window)
{
    std::vector<const qm::Surface*> surfaces;
    if (auto* form = dynamic_cast<const qm::Form*>(&window))
        surfaces.push_back(&const_cast<qm::Form*>(form)->surface());
    // Pictures are no QObject subclass of their own: found as widgets.
    for (QWidget* w : window.findChildren<QWidget*>())
        if (auto* p = dynamic_cast<qm::Picture*>(w); p && p->isVisibleTo(&window))
            surfaces.push_back(&p->surface());
    return surfaces;
}

} // namespace

QStringList JapaneseTextsShown(const QWidget& window)
{
    QStringList japanese = JapaneseTexts(window);
    if (ReadsAsJapanese(window.windowTitle()))
        japanese << window.windowTitle();
    for (const qm::Surface* s : VisibleSurfaces(window))
        japanese << JapaneseTexts(*s);
    return japanese;
}

QStringList ScreenProblems(const QWidget& window)
{
    QStringList problems = LabelProblems(window) + CaptionProblems(window);
    for (const qm::Surface* s : VisibleSurfaces(window))
        problems << RunProblems(*s);
    return problems;
}

} // namespace qmtest
