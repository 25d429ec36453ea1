#pragma once
// Opening a web page in the desktop's browser.
#include <QString>
#include <QUrl>
#include <functional>

namespace qm {

// Opens `url` in a browser window. When no browser can be started, a small
// message tells the student the address, and the program goes on.
void OpenWebPage(const QString& url);

// Tests: replaces the browser opener, which answers whether a browser started;
// an empty opener restores the desktop's.
void SetWebOpener(std::function<bool(const QUrl&)> opener);

} // namespace qm
