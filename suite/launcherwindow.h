#pragma once
// The launcher: every program of the suite as a card, started as a process of
// its own by a click, Enter or the card's key, with the size and the language
// chosen below the cards. It stays open, so one student can start several programs.
#include "suite/cardkeys.h"
#include "suite/childstart.h"

#include <QStringList>
#include <QWidget>
#include <vector>

class QButtonGroup;
class QLabel;
class QScrollArea;

namespace suite {

class ProgramCard;

// Where the launcher looks for the programs' commands and pictures.
struct LauncherPlaces {
    QString launcherDir;          // the folder of the launcher's own executable
    QStringList pathDirs;         // folders searched last; empty: the PATH
    QStringList pictureFolders;
    static LauncherPlaces OfThisProcess();
};

class LauncherWindow : public QWidget {
    Q_OBJECT
public:
    explicit LauncherWindow(LauncherPlaces places = LauncherPlaces::OfThisProcess(), QWidget* parent = nullptr);

    // Replaces the process starter (tests record the requests instead).
    void setStarter(Starter starter) { starter_ = std::move(starter); }

    // The size handed to the programs, in per cent; one of ChildSizes.
    int sizePercent() const;
    void setSizePercent(int percent);

    // The language handed to the programs; at first the launcher's own.
    qm::Language language() const;
    void setLanguage(qm::Language language);

    // Starts the program of card `index` with the chosen size and language. Answers false, and
    // says why in the status line, when its command is missing or does not start.
    bool startProgram(int index);

    const std::vector<ProgramCard*>& cards() const { return cards_; }
    ProgramCard* currentCard() const;
    QString statusText() const;
    // True once every card has its picture, or is known to have none.
    bool picturesDone() const { return nextPicture_ >= cards_.size(); }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // On a screen too low for every row, the cards scroll and the window fits.
    void fitToScreen();
    void moveCurrent(GridMove move);
    void loadNextPicture();

    LauncherPlaces places_;
    Starter starter_ = StartDetached;
    std::vector<ProgramCard*> cards_;
    QScrollArea* cardsView_ = nullptr;
    QButtonGroup* sizes_ = nullptr;
    QButtonGroup* languages_ = nullptr;
    QLabel* status_ = nullptr;
    std::size_t nextPicture_ = 0;
    bool picturesStarted_ = false;
};

} // namespace suite
