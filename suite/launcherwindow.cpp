/*
 * Builds the launcher: program cards in a four-column grid inside a scroll area, radio groups for
 * the children's size and language, and a status line. A card's activated signal or its number key
 * reaches startProgram, which finds the command, adds QM_SIZE and QM_LANG to the system
 * environment and hands the request to starter_, reporting the outcome in the status line. Each
 * card's events pass through eventFilter, which scrolls the focused card into view and sends
 * arrows to keyPressEvent; S and L cycle size and language. After the first show, pictures load
 * one card per event-loop turn.
 */
#include "suite/launcherwindow.h"

#include "common/display.h"
#include "common/fonts.h"
#include "common/language.h"
#include "suite/catalogue.h"
#include "suite/commandpath.h"
#include "suite/programcard.h"
#include "suite/thumbnail.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace suite {
namespace {

constexpr int Columns = 4;

QLabel* TextLabel(const QString& text, double points, bool bold = false)
{
    auto* label = new QLabel(text);
    label->setFont(qm::MakeFont(LauncherFace, points, bold));
    return label;
}

} // namespace

LauncherPlaces LauncherPlaces::OfThisProcess()
{
    const QString dir = QCoreApplication::applicationDirPath();
    // An empty pathDirs lets FindProgramCommand search the PATH.
    return {dir, {}, PictureFolders(dir)};
}

LauncherWindow::LauncherWindow(LauncherPlaces places, QWidget* parent)
    : QWidget(parent), places_(std::move(places))
{
    setWindowTitle(LauncherTitle());
    auto* page = new QVBoxLayout(this);
    // The window takes its layout's size and cannot be resized by the user.
    page->setSizeConstraint(QLayout::SetFixedSize);
    page->setContentsMargins(16, 12, 16, 12);
    page->setSpacing(8);
    page->addWidget(TextLabel(LauncherTitle(), 16, true));
    page->addWidget(TextLabel(
        qm::Tr("suite", "番号のキー、Enter またはクリックでプログラムが始まります（いくつでも）。矢印キーと Tab で選び、Esc で閉じます。"),
        10.5));

    auto* deck = new QWidget;
    auto* grid = new QGridLayout(deck);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(10);
    const auto& catalogue = Catalogue();
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        // Card i goes to row i/4, column i%4, e.g. card 9 at row 2, column 1; the lambda keeps i,
        // so each card starts its own program.
        auto* card = new ProgramCard(catalogue[i], CardKeyLabel(int(i)), deck);
        connect(card, &ProgramCard::activated, this, [this, i] { startProgram(int(i)); });
        // Routes the card's events through eventFilter before the card sees them.
        card->installEventFilter(this);
        grid->addWidget(card, int(i) / Columns, int(i) % Columns);
        cards_.push_back(card);
    }
    // Every card as tall as the tallest, so the rows line up.
    int height = 0;
    for (ProgramCard* card : cards_)
        height = std::max(height, card->neededHeight());
    for (ProgramCard* card : cards_)
        card->setFixedHeight(height);
    deck->adjustSize();
    cardsView_ = new QScrollArea;
    cardsView_->setFrameShape(QFrame::NoFrame);
    cardsView_->setFocusPolicy(Qt::NoFocus);
    cardsView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cardsView_->setWidget(deck);
    // Fixed to the deck's size, the view does not scroll unless fitToScreen shrinks it.
    cardsView_->setFixedSize(deck->size());
    page->addWidget(cardsView_);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(TextLabel(qm::Tr("suite", "始めるプログラムの大きさ（S キーで切り替え）:"), 10.5));
    sizes_ = new QButtonGroup(this);
    for (int percent : ChildSizes) {
        auto* choice = new QRadioButton(QStringLiteral("%1 %").arg(percent));
        choice->setFont(qm::MakeFont(LauncherFace, 10.5));
        // The button's id is the percent itself, which sizePercent reads back from checkedId.
        sizes_->addButton(choice, percent);
        bottom->addWidget(choice);
    }
    bottom->addStretch(1);
    page->addLayout(bottom);

    // The programs' language, whatever the desktop's locale: a class may read
    // English on a Japanese desktop, or the other way round.
    auto* tongue = new QHBoxLayout;
    tongue->addWidget(TextLabel(qm::Tr("suite", "始めるプログラムの言語（L キーで切り替え）:"), 10.5));
    languages_ = new QButtonGroup(this);
    const std::pair<qm::Language, QString> offered[] = {{qm::Language::Japanese, QStringLiteral("日本語")},
                                                        {qm::Language::English, QStringLiteral("English")}};
    for (const auto& [language, name] : offered) {
        auto* choice = new QRadioButton(name);
        choice->setFont(qm::MakeFont(LauncherFace, 10.5));
        languages_->addButton(choice, int(language));
        tongue->addWidget(choice);
    }
    tongue->addStretch(1);
    page->addLayout(tongue);
    // A line of its own, the window's width, so the window keeps its size when
    // something is said there.
    status_ = TextLabel(QString(), 10.5);
    status_->setMinimumHeight(status_->fontMetrics().height());
    page->addWidget(status_);
    // Called once every row is in the layout, so its size hint counts them all.
    fitToScreen();

    // The launcher's own QM_SIZE picks the first choice; any text not offered gives 100.
    setSizePercent(SizeFromText(qEnvironmentVariable(SizeVariable)));
    setLanguage(qm::CurrentLanguage());
    if (!cards_.empty())
        cards_.front()->setFocus();
}

void LauncherWindow::fitToScreen()
{
    // The window's frame and a desktop panel take some of the screen's height.
    constexpr int FrameAndPanel = 80;
    const int room = qm::ScreenSizePx().height() - FrameAndPanel;
    // E.g. a 768 px screen leaves 688; a 900 px layout is then 212 over, and an 800 px deck
    // shrinks to a 588 px view.
    const int over = layout()->sizeHint().height() - room;
    if (over <= 0)
        return;
    const QSize deck = cardsView_->widget()->size();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, cardsView_);
    // The view widens by a scroll bar, which now appears, and keeps at least 120 px of height.
    cardsView_->setFixedSize(deck.width() + bar, std::max(deck.height() - over, 120));
}

bool LauncherWindow::eventFilter(QObject* watched, QEvent* e)
{
    // The current card scrolls into view however it became current.
    if (e->type() == QEvent::FocusIn)
        cardsView_->ensureWidgetVisible(static_cast<QWidget*>(watched), 0, 0);
    // Arrows pressed on a card move between the cards; the scroll area the cards
    // sit in would take them for scrolling on their way up to the window.
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down) {
            keyPressEvent(static_cast<QKeyEvent*>(e));
            // Returning true keeps the arrow from both the card and the scroll area.
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

int LauncherWindow::sizePercent() const
{
    // checkedId is −1 with nothing checked, which falls back to 100.
    return sizes_->checkedId() > 0 ? sizes_->checkedId() : ChildSizes.front();
}

void LauncherWindow::setSizePercent(int percent)
{
    // SizeFromText snaps a percent not offered to 100, so a button is found.
    if (auto* choice = sizes_->button(SizeFromText(QString::number(percent))))
        choice->setChecked(true);
}

ProgramCard* LauncherWindow::currentCard() const
{
    // Null when focus is on no card, e.g. on a radio button.
    const auto it = std::find(cards_.begin(), cards_.end(), focusWidget());
    return it == cards_.end() ? nullptr : *it;
}

qm::Language LauncherWindow::language() const
{
    // Anything but the English id, including −1 for none checked, counts as Japanese.
    return languages_->checkedId() == int(qm::Language::English) ? qm::Language::English : qm::Language::Japanese;
}

void LauncherWindow::setLanguage(qm::Language language)
{
    languages_->button(int(language))->setChecked(true);
}

QString LauncherWindow::statusText() const { return status_->text(); }

bool LauncherWindow::startProgram(int index)
{
    // An index out of range fails without a status message.
    if (index < 0 || index >= int(cards_.size()))
        return false;
    const ProgramEntry& entry = cards_[std::size_t(index)]->entry();
    // Focus follows the started card, so a click also makes it current.
    cards_[std::size_t(index)]->setFocus();
    const QString command = FindProgramCommand(entry.name, places_.launcherDir, places_.pathDirs);
    if (command.isEmpty()) {
        status_->setText(
            qm::Tr("suite", "「%1」のプログラム %2 が見つかりません。").arg(TitleOf(entry), InstalledCommand(entry.name)));
        return false;
    }
    const StartRequest request{
        entry.name, command,
        EnvironmentWithLanguage(EnvironmentWithSize(QProcessEnvironment::systemEnvironment(), sizePercent()),
                                language())};
    // starter_ may be a test's recorder; false reports the command that could not start.
    if (!starter_(request)) {
        status_->setText(qm::Tr("suite", "「%1」を始められませんでした（%2）。").arg(TitleOf(entry), command));
        return false;
    }
    status_->setText(qm::Tr("suite", "「%1」を %2 % で始めました。").arg(TitleOf(entry)).arg(sizePercent()));
    return true;
}

void LauncherWindow::moveCurrent(GridMove move)
{
    const auto it = std::find(cards_.begin(), cards_.end(), currentCard());
    if (it == cards_.end())
        return;
    // E.g. 11 cards, index 2, Down: row 0 is not the last row, so card 6 becomes current.
    const int to = MoveInGrid(int(it - cards_.begin()), int(cards_.size()), Columns, move);
    cards_[std::size_t(to)]->setFocus(Qt::OtherFocusReason);
}

void LauncherWindow::keyPressEvent(QKeyEvent* e)
{
    const bool plain = !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    // Only without Ctrl, Alt or Meta; a number beyond the last card falls through to the switch.
    if (const int index = CardIndexForKey(e->key()); plain && index >= 0 && index < int(cards_.size())) {
        startProgram(index);
        return;
    }
    switch (e->key()) {
    case Qt::Key_Escape:
        close();
        return;
    case Qt::Key_S: {
        const auto* at = std::find(ChildSizes.begin(), ChildSizes.end(), sizePercent());
        // Cycles 100, 150, 200 and back to 100; sizePercent always returns an offered size, so
        // find succeeds.
        setSizePercent(at + 1 == ChildSizes.end() ? ChildSizes.front() : *(at + 1));
        return;
    }
    case Qt::Key_L:
        setLanguage(language() == qm::Language::English ? qm::Language::Japanese : qm::Language::English);
        return;
    case Qt::Key_Left:
        return moveCurrent(GridMove::Left);
    case Qt::Key_Right:
        return moveCurrent(GridMove::Right);
    case Qt::Key_Up:
        return moveCurrent(GridMove::Up);
    case Qt::Key_Down:
        return moveCurrent(GridMove::Down);
    default:
        QWidget::keyPressEvent(e);
    }
}

void LauncherWindow::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // The pictures come one an event-loop turn after the window shows, so the
    // cards appear at once and fill in.
    if (!picturesStarted_) {
        // Set at once, so later shows do not start a second chain of loads.
        picturesStarted_ = true;
        QTimer::singleShot(0, this, &LauncherWindow::loadNextPicture);
    }
}

void LauncherWindow::loadNextPicture()
{
    if (picturesDone())
        return;
    // A card whose picture is not found gets none; each load schedules the next, so events run
    // between pictures.
    ProgramCard* card = cards_[nextPicture_++];
    const QString path = FindPicture(card->entry().picture, places_.pictureFolders);
    if (!path.isEmpty())
        card->setPicture(LoadThumbnail(path, card->pictureBoxPixels()));
    QTimer::singleShot(0, this, &LauncherWindow::loadNextPicture);
}

} // namespace suite
