#pragma once
// What a scattering experiment may ask of the window that hosts it, and the
// experiment as that window drives it.
#include <QString>
#include <array>
#include <utility>

namespace qm {

class Form;
class Picture;
class Surface;

// Three lines of a comment; an empty line stays empty.
using CommentText = std::array<QString, 3>;

class ScatterHost {
public:
    virtual Picture& DrawingPicture() = 0;
    // The main window: comments and dialogs are placed beside it, and the
    // drawing takes its font.
    virtual Form& HostWindow() = 0;
    // The height or strength of the potential, kept between runs.
    virtual double Parameter() const = 0;
    virtual void SetParameter(double value) = 0;
    // Asks for the potential; a cancel takes the window back to its menu and
    // gives false.
    virtual bool AskParameter() = 0;
    // The start of every drawing: the header with the potential, the picture in
    // pixels; gives the picture's width and height.
    virtual std::pair<double, double> StartPicture() = 0;
    // The comment strip under the window, shown modally until dismissed.
    virtual void ShowComment(const CommentText& lines) = 0;
    // Leaves the experiment for the menu screen.
    virtual void BackToMenu() = 0;

protected:
    ~ScatterHost() = default;
};

// One experiment of a menu: set up once when chosen, then run after run (a run
// asks for the potential and draws) until a run takes the window back to its menu.
class ScatterExperiment {
public:
    explicit ScatterExperiment(ScatterHost& host) : host_(host) {}
    virtual ~ScatterExperiment() = default;
    ScatterExperiment(const ScatterExperiment&) = delete;
    ScatterExperiment& operator=(const ScatterExperiment&) = delete;

    // The drawing picture's outer height in pixels.
    virtual int PicHeightPx() const = 0;
    virtual void SetUp() = 0;
    virtual void Run() = 0;
    // The instruction lines above the picture, on the main window's surface.
    virtual void PaintInstructions(Surface& form) = 0;

protected:
    ScatterHost& host_;
};

} // namespace qm
