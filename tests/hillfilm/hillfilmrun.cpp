#include "tests/hillfilm/hillfilmrun.h"

#include "common/sound.h"

namespace hillfilmtest {

void HillfilmRun::SetUp()
{
    qmtest::FreshRun();
    ASSERT_TRUE(folder_.isValid());
    qm::SetSoundHook([this](std::string_view id) { sounds.emplace_back(id); });
    watchdog_.setSingleShot(true);
    // A script that waits for something that never comes would sit in the film
    // or a dialog for ever; the watchdog ends the program instead, and the test fails.
    QObject::connect(&watchdog_, &QTimer::timeout, [] {
        ADD_FAILURE() << "the program hung waiting for a step that never came";
        qm::End();
    });
}

void HillfilmRun::TearDown()
{
    watchdog_.stop();
    qmtest::EndRun();
    window.reset();
    qm::SetSoundHook({});
}

hillfilm::MainWindow& HillfilmRun::Start()
{
    watchdog_.start(120000);
    window = std::make_unique<hillfilm::MainWindow>();
    window->speedFile = SpeedFile();
    window->Show();
    return *window;
}

bool HillfilmRun::Play(qmtest::Script& script, std::function<bool()> ready)
{
    script.when(std::move(ready), [] { qm::End(); });
    script.start();
    return qmtest::RunUntil([&] { return script.done(); }, 120);
}

void Answer(const QString& text)
{
    qm::NumDialog* d = Dialog();
    ASSERT_NE(d, nullptr);
    qmtest::Key(d, Qt::Key_Down);
    qmtest::Type(d, text);
    qmtest::Key(d, Qt::Key_Return);
}

QString TextAfter(const qm::Surface& s, const QString& label)
{
    const auto& runs = s.runs();
    for (std::size_t i = runs.size(); i-- > 1;)
        if (runs[i - 1].text == label)
            return runs[i].text;
    return {};
}

} // namespace hillfilmtest
