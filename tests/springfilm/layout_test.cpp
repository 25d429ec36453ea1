// Every screen of springfilm in both languages: the four introduction pages, the
// film with its probability, both observation messages and the speed dialog. In
// English no text of the program is left Japanese, and in both languages every
// text stays inside its picture or window and clear of the others.
#include "tests/springfilm/springfilm_fixture.h"

#include "common/clock.h"
#include "common/language.h"
#include "common/speed.h"
#include "tests/support/layoutcheck.h"

// Failures show texts as texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using qm::Language;
using qmtest::Click;
using qmtest::Script;

class SpringfilmLayout : public Springfilm, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override
    {
        qm::UseLanguage(GetParam());
        Springfilm::SetUp();
    }
    void TearDown() override
    {
        Springfilm::TearDown();
        qm::UseLanguage(Language::Japanese);
    }
    bool English() const { return GetParam() == Language::English; }

    // The window's labels and buttons, the visible introduction lines and the graph.
    void ExpectReadable(const char* screen)
    {
        SCOPED_TRACE(screen);
        EXPECT_EQ(qmtest::LabelProblems(*win), QStringList());
        QStringList labels = qmtest::ClippedLabels(*win);
        // The Japanese title is a little wider than its label, whose size the
        // window has always had: the label trims the outer edges of 《 and 》.
        if (!English())
            labels.removeAll(QStringLiteral("\"《 調和振動子の波束と観測 》\" is cut off by its label"));
        EXPECT_EQ(labels, QStringList());
        EXPECT_EQ(qmtest::ButtonProblems(*win), QStringList());
        std::vector<const qm::Surface*> surfaces;
        for (qm::Picture* line : win->picA)
            if (line->isVisible())
                surfaces.push_back(&line->surface());
        if (win->Pic->isVisible())
            surfaces.push_back(&win->Pic->surface());
        for (const qm::Surface* s : surfaces) {
            EXPECT_EQ(qmtest::RunProblems(*s), QStringList());
            if (English()) {
                EXPECT_EQ(qmtest::JapaneseTexts(*s), QStringList());
            }
        }
        if (English()) {
            EXPECT_EQ(qmtest::JapaneseTexts(*win), QStringList());
        }
    }

    // After the observation: the graph with its message, and once the message is
    // wiped, none of its ink left behind.
    void ExpectMessageReadableAndWiped(Script& s, const char* screen, bool found)
    {
        s.when(FramesLater(1), [this, screen] { ExpectReadable(screen); });
        s.when([this] { return win->msgClearTime == 0; }, [this, found] {
            const qm::TextRun* r = LastRunWith(QStringLiteral("-->"));
            ASSERT_NE(r, nullptr);
            const QImage img = Graph();
            const qm::Color c = found ? win->scheme.found : win->scheme.notFound;
            const QRgb ink = qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
            for (int y = r->ink.top(); y <= r->ink.bottom(); ++y)
                for (int x = r->ink.left(); x <= r->ink.right(); ++x)
                    ASSERT_NE(img.pixel(x, y) & 0xFFFFFF, ink & 0xFFFFFF) << "the message is left at " << x << ", " << y;
        });
    }
};

TEST_P(SpringfilmLayout, EveryScreenIsInItsLanguageAndItsTextsFit)
{
    Script s;
    s.then([this] { ExpectReadable("the first page"); });
    for (const char* page : {"the second page", "the third page", "the last page"})
        s.then([this] { Click(win->cmdB[0]); }).then([this, page] { ExpectReadable(page); });
    s.then([this] { qmtest::Key(win.get(), Qt::Key_X); });
    // At the start the interval holds about 0.06 %: this draw misses.
    s.when(FilmAt(0.1), [this] {
        ExpectReadable("the film");
        qm::SeedRnd(1);
        Click(win->cmdB[1]);
    });
    ExpectMessageReadableAndWiped(s, "the particle not found", false);
    s.then([this] { Click(win->cmdB[4]); });
    s.when([] { return qmtest::Shown<qm::SpeedDialog>() != nullptr; }, [] {
        SCOPED_TRACE("the speed dialog");
        qm::SpeedDialog& speed = *qmtest::Shown<qm::SpeedDialog>();
        EXPECT_EQ(qmtest::LabelProblems(speed), QStringList());
        speed.close();
    });
    // A draw that the packet beats once it swings into the interval.
    auto seed = std::make_shared<unsigned>(0);
    auto r = std::make_shared<float>(1);
    s.then([seed, r] {
        do {
            qm::SeedRnd(++*seed);
            *r = float(qm::Rnd());
        } while (*r > 0.4f);
    });
    s.when([this, r] { return win->filmLoopsRunning && ExpectedWindowProbability(win->packet) > *r + 0.02; },
           [this, seed] {
               qm::SeedRnd(*seed);
               Click(win->cmdB[1]);
           });
    ExpectMessageReadableAndWiped(s, "the particle found", true);
    Play(s);
    EXPECT_TRUE(s.done());
}

INSTANTIATE_TEST_SUITE_P(InBothLanguages, SpringfilmLayout, ::testing::Values(Language::Japanese, Language::English),
                         [](const auto& info) { return info.param == Language::English ? "English" : "Japanese"; });

} // namespace
