#pragma once
// The screens of a scattering program in both languages: each test runs once in
// Japanese and once in English, and at every screen checks that the texts fit and,
// in English, that none is left in Japanese.
#include "common/language.h"
#include "tests/support/scatterrun.h"

#include <QStringList>

class QWidget;

namespace qmtest {

// The window's visible labels and buttons, and the runs on its own surface and
// on its visible pictures, that read as Japanese.
QStringList JapaneseTextsShown(const QWidget& window);

// The layout problems of the window: its labels and captions, and the runs on
// its own surface and on each of its visible pictures.
QStringList ScreenProblems(const QWidget& window);

template <class Window>
class ScatterScreens : public ScatterRun<Window>, public ::testing::WithParamInterface<qm::Language> {
protected:
    void SetUp() override
    {
        qm::UseLanguage(this->GetParam());
        ScatterRun<Window>::SetUp();
    }
    void TearDown() override
    {
        ScatterRun<Window>::TearDown();
        qm::UseLanguage(qm::Language::Japanese);
    }
    bool English() const { return this->GetParam() == qm::Language::English; }

    // What the reflection or transmission line of the drawing picture reads.
    QString Rate(bool reflection)
    {
        if (English())
            return RateAfter(this->Pic(), reflection ? QStringLiteral("Reflectance: ")
                                                     : QStringLiteral("Transmittance: "));
        return reflection ? Reflection(this->Pic()) : Transmission(this->Pic());
    }

    // Every text of the window fits, and is English in English.
    void ExpectReadable(const QWidget& window, const QString& screen)
    {
        SCOPED_TRACE(screen.toStdString());
        EXPECT_EQ(ScreenProblems(window), QStringList());
        if (English()) {
            EXPECT_EQ(JapaneseTextsShown(window), QStringList());
        }
    }
};

inline std::string LanguageName(const ::testing::TestParamInfo<qm::Language>& info)
{
    return info.param == qm::Language::English ? "English" : "Japanese";
}

} // namespace qmtest
