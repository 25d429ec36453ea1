/*
 * Opens a web page through a replaceable opener or, when none is set, through the desktop's URL
 * handler. When nothing starts, it shows the address in a message box whose text can be selected.
 * The opener lives in a function-local static that SetWebOpener and OpenWebPage share.
 */
#include "common/weblink.h"

#include "common/fonts.h"
#include "common/language.h"
#include "common/runtime.h"

#include <QDesktopServices>
#include <QMessageBox>

namespace qm {
namespace {

std::function<bool(const QUrl&)>& opener()
{
    // Empty until SetWebOpener sets it; while it is empty, OpenWebPage uses QDesktopServices.
    static std::function<bool(const QUrl&)> f;
    return f;
}

void tellAddress(const QString& url)
{
    QMessageBox box(QMessageBox::Information, Tr("common", "ウェブページ"),
                    Tr("common", "ブラウザを起動できませんでした。\n"
                                 "次のアドレスをブラウザで開いてください。\n\n")
                        + url,
                    QMessageBox::Ok);
    box.setObjectName(QStringLiteral("webPageMessage"));
    box.setFont(MakeFont(QStringLiteral("メイリオ"), 10));
    // The address can be selected and copied into a browser by hand.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.exec();
}

} // namespace

void OpenWebPage(const QString& url)
{
    if (Ended())
        return;
    const QUrl address = QUrl::fromUserInput(url);
    // An address that QUrl rejects counts as not started, so the student still gets the text as
    // given.
    const bool started = address.isValid()
        && (opener() ? opener()(address) : QDesktopServices::openUrl(address));
    // Checked again because the program may have ended while the browser was starting.
    if (!started && !Ended())
        tellAddress(url);
}

void SetWebOpener(std::function<bool(const QUrl&)> f) { opener() = std::move(f); }

} // namespace qm
