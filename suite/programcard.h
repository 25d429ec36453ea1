#pragma once
// One program on the launcher: its picture, the key that starts it, its title,
// a line on what it shows (Japanese, or the program list's English one) and its pages of the textbook. A click, Enter or Space
// on it asks for the program to start.
#include "suite/catalogue.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>

namespace suite {

// The face of the launcher's texts, from the suite's font catalogue.
inline const QString LauncherFace = QStringLiteral("メイリオ");

class ProgramCard : public QWidget {
    Q_OBJECT
public:
    ProgramCard(const ProgramEntry& entry, const QString& keyLabel, QWidget* parent = nullptr);

    const ProgramEntry& entry() const { return entry_; }
    QString keyLabel() const { return keyLabel_; }
    // The line on what the program shows, in the language of the texts.
    QString line() const { return line_; }

    // The height the card's texts need at its width; the launcher gives every
    // card the tallest one's height.
    int neededHeight() const;
    // True when every text of the card lies inside the card as laid out now.
    bool textsFit() const;

    void setPicture(const QImage& picture);
    bool hasPicture() const { return !picture_.isNull(); }
    // The picture's box in device pixels, for scaling a picture to it.
    QSize pictureBoxPixels() const;

signals:
    void activated();

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;

private:
    struct Layout {
        QRect picture, key, title, line, pages;
    };
    Layout layout() const;

    ProgramEntry entry_;
    QString keyLabel_;
    QString line_;
    QImage picture_;
    QFont titleFont_, textFont_, keyFont_;
    bool pressed_ = false;
};

} // namespace suite
