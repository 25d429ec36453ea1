#pragma once
// The one window of springfilm: four introduction pages, then the film of the
// packet's density in the oscillator, which the student may observe (the packet
// collapses into the marked interval or stays as it was), run again, slow down or
// speed up, and watch with its phase-space ellipse (the key "a" on the last page).
#include "common/controls.h"
#include "common/form.h"
#include "common/speedfile.h"
#include "springfilm/filmlayout.h"
#include "springfilm/packetmodel.h"

#include <array>

namespace springfilm {

class MainWindow : public qm::Form {
public:
    // The speed file "springfilm.spd" lives in one of `speedFolders` (tests give their own).
    explicit MainWindow(qm::SpeedFolders speedFolders = qm::DefaultSpeedFolders());

    // Makes the introduction lines first..last visible.
    void Vis(int first, int last);
    // The film from the initial packet until it has run 30 periods or the student
    // runs it again. Only one film runs at a time: a start while one runs makes
    // that film begin again from the initial packet instead of nesting a second.
    void Exec();

    // cmdB(0) continue, (1) observe (the default button), (2) run again, (3) end
    // (the cancel button), (4) the speed dialog.
    std::array<qm::Button*, 5> cmdB{};
    std::array<qm::Picture*, 16> picA{};   // the introduction, one line each
    qm::Picture* Pic = nullptr;            // the graph of the density
    qm::Picture* pic2 = nullptr;           // the phase-space inset inside Pic
    qm::Label* lblHead = nullptr;
    qm::Label* lblPage = nullptr;

    // 1..4 the introduction page reached; 5 while the film runs or has run out.
    int introState = 1;
    bool insetOn = false;       // the next film shows the phase-space inset
    bool darkScheme = false;    // chosen with the inset; kept by a re-run
    bool observeRequested = false;

    QString speedFile;
    double speedFactor = 1.0;
    double sampleCount = 0;     // frames in 28 seconds, measured in the film's first second
    double timeStep = 0;        // periods per frame

    // The film as it stands: while the film yields, `packet` and `shown` are
    // those of the frame on the picture.
    PacketState packet;
    PacketShape shown;
    FilmLayout layout;
    ColourScheme scheme = SchemeOf(false);
    double lastShownProb = 0;
    double probX = 0, probY = 0;
    double msgClearTime = 0;    // clock time the message goes; 0 when none is shown
    long frames = 0;            // frames of the running film
    int filmLoopsRunning = 0;   // 0 or 1

    // Frames a second the film is paced at; the step is set from the real rate after a second.
    static constexpr double FramesPerSecond = 50;

protected:
    void Load() override;
    void KeyPress(int& keyAscii) override;

private:
    void paintLine(int line);
    void advance();
    void startFilm();
    void rerun();
    void openSpeedDialog();
    void runFilm();
    void setUpInset();
    void drawInset();
    void showProbability(double P);
    void clearMessageWhenDue();
    void serveObservation(double P);

    qm::SpeedFolders speedFolders_;
    bool startRequested_ = false;   // a start came while a film ran
    bool paceChanged_ = false;      // the speed dialog changed the step during a film
};

} // namespace springfilm
