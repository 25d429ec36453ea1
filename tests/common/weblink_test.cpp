// Opening a web page, and what the student sees when no browser starts.
#include "tests/common/dialog_window.h"
#include "common/weblink.h"

#include <QMessageBox>

using namespace qm;
using namespace qmtest;

namespace {

class WebLinkTest : public DialogTest {
protected:
    // The opener is cleared before the base TearDown. One test's opener captures a local list by
    // reference, and no later call should reach it after the test ends.
    void TearDown() override
    {
        SetWebOpener({});
        DialogTest::TearDown();
    }
};

// Returns the first visible message box among the top-level widgets, or nullptr. A box that was
// closed but still exists does not count.
QMessageBox* ShownMessage()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
            return box;
    return nullptr;
}

TEST_F(WebLinkTest, thePageOpensInTheBrowserWithoutAMessage)
{
    QList<QUrl> opened;
    SetWebOpener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    OpenWebPage(QStringLiteral("https://example.org/quantum/download.html"));
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/quantum/download.html"))});
    EXPECT_EQ(ShownMessage(), nullptr);
}

TEST_F(WebLinkTest, withoutABrowserTheStudentIsToldTheAddressAndTheProgramGoesOn)
{
    const QString address = QStringLiteral("https://example.org/quantum/download.html");
    // The empty address is also tried; the fixed failure text must still be shown. told.contains
    // of an empty url always holds.
    for (const QString& url : {address, QString()}) {
        SetWebOpener([](const QUrl&) { return false; });
        QString told;
        Script s;
        // The script presses OK once the box appears, which lets OpenWebPage return so the checks
        // after it can run.
        s.when([] { return ShownMessage() != nullptr; }, [&] {
            told = ShownMessage()->text();
            Click(ShownMessage()->button(QMessageBox::Ok));
        });
        s.start();
        OpenWebPage(url);
        EXPECT_TRUE(told.contains(QStringLiteral("ブラウザを起動できませんでした"))) << told.toStdString();
        EXPECT_TRUE(told.contains(url)) << told.toStdString();
        EXPECT_FALSE(Ended());
        EXPECT_TRUE(main.isVisible());
    }
}

TEST_F(WebLinkTest, endingTheProgramClosesTheMessage)
{
    SetWebOpener([](const QUrl&) { return false; });
    Script s;
    // End() is called while the box is up: OpenWebPage must return with the program ended and no
    // box left visible.
    s.when([] { return ShownMessage() != nullptr; }, [] { End(); });
    s.start();
    OpenWebPage(QStringLiteral("https://example.org/"));
    EXPECT_TRUE(Ended());
    EXPECT_EQ(ShownMessage(), nullptr);
}

} // namespace
