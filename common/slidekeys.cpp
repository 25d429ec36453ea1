/*
 * Handles Ctrl+C and Ctrl+S for every window. TakeSlideKey checks the key, picks the window to
 * picture, renders it through SlideShot at SlideDensity, then puts the image on the clipboard or
 * passes it to askAndSave. Two QPointer globals hold the state: slideWindow, set by
 * SetSlideWindow, and saveDialog, the one open save dialog; each becomes null when its widget is
 * destroyed. The save dialog deletes itself on close and writes the file only if the program has
 * not ended by then.
 */
#include "common/slidekeys.h"

#include "common/language.h"
#include "common/runtime.h"
#include "common/slideshot.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QAbstractFileIconProvider>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>

namespace qm {
namespace {

QPointer<QWidget> slideWindow;
QPointer<QFileDialog> saveDialog;

// Tells file types by their names alone. Qt's own provider reads the start of
// every file listed, in the program's one thread: a file that never ends when
// read (/proc/kmsg for the superuser, a stalled network share) would hold the
// whole program.
class TypeByName final : public QAbstractFileIconProvider {
public:
    // The icon depends only on whether the entry is a folder, so listing a folder reads no file.
    QIcon icon(const QFileInfo& info) const override { return icon(info.isDir() ? Folder : File); }
    using QAbstractFileIconProvider::icon;
    QString type(const QFileInfo& info) const override
    {
        // MatchExtension makes the MIME database go by the name alone; "a.png", for example, gets
        // the PNG type's description.
        return info.isDir() ? QStringLiteral("Folder")
                            : QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension).comment();
    }
};

void reportUnsaved(QWidget* parent, const QString& file, const QString& why)
{
    auto* box = new QMessageBox(QMessageBox::Warning, Tr("common", "画像の保存"),
                                Tr("common", "画像を保存できませんでした。\n%1\n%2").arg(QDir::toNativeSeparators(file), why),
                                QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("slideNotSaved"));
    // The box frees itself when closed and is shown without exec, so this function returns at
    // once.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
}

// Written whole or not at all: a failed write leaves no broken file behind.
void save(QWidget* parent, const QImage& shot, const QString& file)
{
    QSaveFile out(file);
    // QSaveFile writes to a temporary file that commit moves into place; a failure at open, save
    // or commit reports the error text and leaves any existing file untouched.
    if (!out.open(QIODevice::WriteOnly)) {
        reportUnsaved(parent, file, out.errorString());
        return;
    }
    if (!shot.save(&out, "PNG") || !out.commit())
        reportUnsaved(parent, file, out.errorString());
}

void askAndSave(QWidget* window, const QImage& shot)
{
    // A second Ctrl+S while the dialog is open raises that dialog instead of opening another, and
    // the newer picture is dropped.
    if (saveDialog) {
        saveDialog->raise();
        saveDialog->activateWindow();
        return;
    }
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!QDir(folder).exists())
        folder = QDir::homePath();
    const QString proposed = SlideFileName(folder, QCoreApplication::applicationName(), QDateTime::currentDateTime());
    auto* dialog = new QFileDialog(window, Tr("common", "画像の保存"), proposed, QStringLiteral("PNG (*.png)"));
    dialog->setObjectName(QStringLiteral("slideSave"));
    // The Qt dialog, not the native one, so that the icon provider set below is used.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(QStringLiteral("png"));
    auto* types = new TypeByName;
    dialog->setIconProvider(types);
    // The dialog does not own the provider, so the provider is deleted when the dialog is
    // destroyed.
    QObject::connect(dialog, &QObject::destroyed, [types] { delete types; });
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Modal to the whole program, yet shown without a loop of its own.
    dialog->setWindowModality(Qt::ApplicationModal);
    // The window is held as a QPointer, so save gets a null parent if the window is gone by then;
    // the picture is captured by value.
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [window = QPointer<QWidget>(window), shot](const QString& file) {
        if (!Ended())
            save(window, shot, file);
    });
    saveDialog = dialog;
    dialog->show();
}

} // namespace

void SetSlideWindow(QWidget* window) { slideWindow = window; }

double SlideDensity(const QWidget* window) { return 2.0 * window->devicePixelRatioF(); }

QString SlideFileName(const QString& folder, const QString& program, const QDateTime& at)
{
    return QDir(folder).filePath(program + at.toString(QStringLiteral("-yyyy-MM-dd-HHmm")) + QStringLiteral(".png"));
}

bool TakeSlideKey(const QKeyEvent& e, QWidget* receiver)
{
    // The keypad flag is masked off so that keypad keys still count; any other added modifier,
    // such as Shift, lets the key through.
    const auto mods = e.modifiers() & ~Qt::KeypadModifier;
    if (mods != Qt::ControlModifier || (e.key() != Qt::Key_C && e.key() != Qt::Key_S))
        return false;
    // The named slide window while it is visible; otherwise the top-level window of the receiver.
    QWidget* window = slideWindow && slideWindow->isVisible() ? slideWindow.data() : receiver->window();
    // After the end, and on auto-repeat, the key is still swallowed but nothing is taken, so
    // holding the keys down acts only once.
    if (Ended() || e.isAutoRepeat())
        return true;
    const QImage shot = SlideShot(window, SlideDensity(window));
    if (e.key() == Qt::Key_C)
        QGuiApplication::clipboard()->setImage(shot);
    else
        askAndSave(window, shot);
    return true;
}

} // namespace qm
